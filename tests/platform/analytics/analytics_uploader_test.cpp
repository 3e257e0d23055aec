/*
 * Runs the uploader against a collector on a local port and checks the link between queue and
 * network: events leave the queue only once acknowledged, and failed uploads are repeated after a
 * growing wait. Constructing an uploader is enough to start sending in the background, so the
 * tests poll with eventually instead of checking at once. Each queue is declared before the
 * uploader that refers to it and so outlives it.
 */
#include "test_collector.h"

#include "platform/analytics/analytics_uploader.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace {

using platform::AnalyticsSettings;
using platform::AnalyticsUploader;
using platform::EventQueue;
using platform::ProgressionStatus;
using testing_support::eventually;
using testing_support::TestCollector;

// Batches of two make splitting visible with few events, and waits of hundredths of a second keep
// retries well inside the ten seconds that eventually allows.
AnalyticsSettings settingsFor(const std::string& url) {
    AnalyticsSettings s;
    s.endpoint = url;
    s.gameKey = "game-key-7f3a";
    s.secretKey = "secret-key-91c2";
    s.batchSize = 2;
    s.firstRetrySeconds = 0.01;
    s.longestRetrySeconds = 0.04;
    return s;
}

// The level number goes into progression02, so an upload's contents show which events it carried
// and in what order.
void queueLevels(EventQueue& queue, int count) {
    for (int i = 1; i <= count; ++i) queue.push({ProgressionStatus::Start, "1.0.0", std::to_string(i), std::nullopt});
}

class AnalyticsUploaderTest : public ::testing::Test {
protected:
    AnalyticsUploaderTest() {
        platform::Log::clear();
        platform::Journal::clear();
    }
};

TEST_F(AnalyticsUploaderTest, AFailingCollectorGetsTheSameEventsAgainUntilItKeepsThem) {
    TestCollector collector(2);
    EventQueue queue(":memory:");
    queueLevels(queue, 1);
    AnalyticsUploader uploader(queue, settingsFor(collector.url()));
    ASSERT_TRUE(eventually([&] { return queue.size() == 0; }));

    const auto uploads = collector.received();
    ASSERT_EQ(uploads.size(), 3u);
    for (const auto& u : uploads) {
        EXPECT_EQ(u.progression02, std::vector<std::string>{"1"});
        EXPECT_EQ(u.gameKey, "game-key-7f3a");
        EXPECT_EQ(u.authorization, "Bearer secret-key-91c2");
    }
    // The same ids in the first and last upload show that a retry resends the stored events and
    // does not queue copies.
    EXPECT_EQ(uploads[0].ids, uploads[2].ids);
    EXPECT_TRUE(platform::Log::contains("an upload of 1 events did not go through (HTTP 500); trying again in 0.01 s"));
    EXPECT_TRUE(platform::Log::contains("trying again in 0.02 s"));
}

TEST_F(AnalyticsUploaderTest, EventsGoInBatchesOldestFirst) {
    TestCollector collector;
    EventQueue queue(":memory:");
    queueLevels(queue, 5);
    AnalyticsUploader uploader(queue, settingsFor(collector.url()));
    ASSERT_TRUE(eventually([&] { return queue.size() == 0; }));
    const auto uploads = collector.received();
    // Five events in batches of two make uploads of 2, 2 and 1.
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[0].progression02, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(uploads[1].progression02, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(uploads[2].progression02, std::vector<std::string>{"5"});
}

TEST_F(AnalyticsUploaderTest, OnlyWhatTheCollectorAcknowledgedLeavesTheQueue) {
    // The collector keeps odd ids only; the even ones stay queued and are offered again.
    TestCollector collector(0, [](std::int64_t id) { return id % 2 == 1; });
    EventQueue queue(":memory:");
    queueLevels(queue, 2);
    AnalyticsUploader uploader(queue, settingsFor(collector.url()));
    // The queue never empties here, so the wait is for a third upload, by which time the refused
    // event has been offered again.
    ASSERT_TRUE(eventually([&] { return collector.received().size() >= 3; }));
    ASSERT_EQ(queue.size(), 1u);
    // Level 2 is the one left because a fresh queue gives the first event an odd id.
    EXPECT_EQ(queue.oldest(1)[0].event.progression02, "2");
    for (const auto& u : collector.received()) EXPECT_NE(u.ids, std::vector<std::int64_t>{});
    EXPECT_TRUE(platform::Log::contains("1 events were not acknowledged"));
}

TEST_F(AnalyticsUploaderTest, EventsQueuedWhileOfflineGoOnceTheCollectorAnswers) {
    std::string url;
    {
        // Lives just long enough to supply an address; once it is destroyed, nothing answers
        // there.
        TestCollector gone;
        url = gone.url();
    }
    EventQueue queue(":memory:");
    queueLevels(queue, 2);
    {
        // Ends before the next uploader starts, so two never work on one queue.
        AnalyticsUploader offline(queue, settingsFor(url));
        ASSERT_TRUE(eventually([] { return platform::Log::contains("did not go through"); }));
    }
    EXPECT_EQ(queue.size(), 2u);

    TestCollector collector;
    AnalyticsUploader uploader(queue, settingsFor(collector.url()));
    ASSERT_TRUE(eventually([&] { return queue.size() == 0; }));
    // An event queued later wakes the uploader.
    queueLevels(queue, 1);
    uploader.notify();
    // The collector records an upload before answering it, so the queue may empty slightly later
    // and needs its own wait.
    ASSERT_TRUE(eventually([&] { return collector.received().size() == 2; }));
    ASSERT_TRUE(eventually([&] { return queue.size() == 0; }));
}

TEST_F(AnalyticsUploaderTest, TheKeysNeverReachTheLogOrTheJournal) {
    // One failure first, so that the warning about a failed upload is among the lines searched.
    TestCollector collector(1);
    EventQueue queue(":memory:");
    queueLevels(queue, 1);
    {
        AnalyticsUploader uploader(queue, settingsFor(collector.url()));
        ASSERT_TRUE(eventually([&] { return queue.size() == 0; }));
    }
    for (const auto& line : platform::Log::lines()) {
        EXPECT_EQ(line.text.find("game-key-7f3a"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("secret-key-91c2"), std::string::npos) << line.text;
    }
    for (const auto& line : platform::Journal::lines()) {
        // Both test keys contain this word, so one search covers them.
        EXPECT_EQ(line.find("key"), std::string::npos) << line;
    }
    EXPECT_EQ(platform::Journal::count("http post " + collector.url()), 2u);
}

}  // namespace
