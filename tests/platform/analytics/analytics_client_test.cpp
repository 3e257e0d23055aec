/*
 * Checks the analytics client from the game's side: an added event is journalled and put in a
 * queue file, and uploading starts only when the client is initialised with a collector to send
 * to. Several tests open the same file a second time to prove that events outlive the client that
 * queued them. The rest cover how settings are read from the environment, where the queue file is
 * placed, and which client the process-wide accessor returns.
 */
#include "test_collector.h"

#include "platform/analytics/analytics_client.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/store/store.h"
#include "platform/store/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::AnalyticsClient;
using platform::AnalyticsSettings;
using platform::ProgressionStatus;
using testing_support::eventually;
using testing_support::TestCollector;

// The log and the journal are shared by the whole process, so both are emptied first; the exact
// journal comparison would otherwise pick up lines from earlier tests.
class AnalyticsClientTest : public ::testing::Test {
protected:
    AnalyticsClientTest() {
        platform::Log::clear();
        platform::Journal::clear();
    }
    platform::testing::TempFolder folder;
};

TEST_F(AnalyticsClientTest, AnEventIsJournalledAndQueuedAtOnce) {
    AnalyticsSettings settings;
    settings.queuePath = folder.file("analytics.db");
    AnalyticsClient client(settings);
    client.addProgressionEvent(ProgressionStatus::Start, "1.0.0", "3");
    client.addProgressionEvent(ProgressionStatus::Complete, "1.0.0", "3", 200);
    // A score of 0 is still a score and is journalled, while the start event has none and its line
    // ends at the level.
    client.addProgressionEvent(ProgressionStatus::Fail, "1.0.0", "3", 0);
    const std::vector<std::string> expected{"analytics start 1.0.0 3", "analytics complete 1.0.0 3 200",
                                            "analytics fail 1.0.0 3 0"};
    EXPECT_EQ(platform::Journal::lines(), expected);
    // Not initialised and with no collector: nothing is dropped, everything waits.
    EXPECT_FALSE(client.initialised());
    EXPECT_EQ(client.queue().size(), 3u);
    client.initialise();
    client.initialise();
    EXPECT_TRUE(client.initialised());
    EXPECT_EQ(client.queue().size(), 3u);
}

TEST_F(AnalyticsClientTest, EventsQueuedInOneRunAreDeliveredInTheNext) {
    AnalyticsSettings offline;
    offline.queuePath = folder.file("analytics.db");
    {
        // Scoped so that this client is gone before the second one opens the same file.
        AnalyticsClient firstRun(offline);
        firstRun.initialise();
        firstRun.addProgressionEvent(ProgressionStatus::Start, "1.0.0", "1");
        firstRun.addProgressionEvent(ProgressionStatus::Fail, "1.0.0", "1", 0);
    }

    TestCollector collector(2);  // fails twice, then keeps everything
    AnalyticsSettings online = offline;
    online.endpoint = collector.url();
    online.firstRetrySeconds = 0.01;
    AnalyticsClient secondRun(online);
    EXPECT_EQ(secondRun.queue().size(), 2u);
    secondRun.initialise();
    ASSERT_TRUE(eventually([&] { return secondRun.queue().size() == 0; }));
    const auto uploads = collector.received();
    // Two uploads answered with a 500 and one that was kept, so index 2 is the first success; it
    // carries both events of level 1 in one batch.
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[2].progression02, (std::vector<std::string>{"1", "1"}));

    secondRun.addProgressionEvent(ProgressionStatus::Start, "1.0.0", "2");
    ASSERT_TRUE(eventually([&] { return collector.received().size() == 4; }));
    EXPECT_EQ(collector.received()[3].progression02, std::vector<std::string>{"2"});
}

TEST_F(AnalyticsClientTest, SettingsComeFromTheEnvironmentAndTheQueueSitsBesideTheStore) {
    setenv("MOONFANG_ANALYTICS_ENDPOINT", "http://127.0.0.1:9/collect", 1);
    setenv("MOONFANG_ANALYTICS_GAME_KEY", "g-1", 1);
    setenv("MOONFANG_ANALYTICS_SECRET_KEY", "s-2", 1);
    const AnalyticsSettings s = AnalyticsSettings::fromEnvironment(folder.file("store.db"));
    // Unset before any check, because the variables belong to the process and the last call below
    // must find no endpoint.
    unsetenv("MOONFANG_ANALYTICS_ENDPOINT");
    unsetenv("MOONFANG_ANALYTICS_GAME_KEY");
    unsetenv("MOONFANG_ANALYTICS_SECRET_KEY");
    EXPECT_EQ(s.endpoint, "http://127.0.0.1:9/collect");
    EXPECT_EQ(s.gameKey, "g-1");
    EXPECT_EQ(s.secretKey, "s-2");
    EXPECT_EQ(s.queuePath, folder.file("analytics.db"));
    EXPECT_FALSE(AnalyticsSettings::fromEnvironment(folder.file("store.db")).uploads());

    // Where no file can sit beside the store, the queue falls back to memory.
    EXPECT_EQ(AnalyticsSettings::queuePathBeside(":memory:"), ":memory:");
    EXPECT_EQ(AnalyticsSettings::queuePathBeside(""), ":memory:");
    EXPECT_EQ(AnalyticsSettings::queuePathBeside("/no/such/folder/store.db"), ":memory:");
}

TEST_F(AnalyticsClientTest, TheRunsClientFollowsTheCurrentStore) {
    auto store = platform::Store::open(folder.file("store.db"));
    platform::Store::setCurrent(store.get());
    AnalyticsClient& client = AnalyticsClient::current();
    EXPECT_EQ(client.queue().path(), folder.file("analytics.db"));
    client.addProgressionEvent(ProgressionStatus::Start, "1.0.0", "1");

    platform::Store::setCurrent(nullptr);
    // The client is asked for again after the store changes, since the accessor may now give
    // another one.
    EXPECT_EQ(AnalyticsClient::current().queue().path(), ":memory:");

    auto installed = std::make_unique<AnalyticsClient>(AnalyticsSettings{});
    // Ownership moves into install, so the bare pointer is kept only to compare addresses.
    AnalyticsClient* mine = installed.get();
    AnalyticsClient::install(std::move(installed));
    EXPECT_EQ(&AnalyticsClient::current(), mine);
    AnalyticsClient::install(nullptr);
    EXPECT_NE(&AnalyticsClient::current(), mine);

    platform::EventQueue reopened(folder.file("analytics.db"));
    EXPECT_EQ(reopened.size(), 1u);
}

}  // namespace
