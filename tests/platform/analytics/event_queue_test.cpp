/*
 * Tests the SQLite-backed event queue, first as a plain queue with rising ids and then under
 * trouble: restarts, damaged files, locks, read-only files, overflow and a killed process. The
 * pattern is that a damaged file is set aside and replaced, whereas a file that is merely
 * unavailable is left untouched and the run queues in memory. Tests tell the two apart by the path
 * the queue reports, by the log and by the files left in the folder. Where a file is reopened, the
 * earlier queue is closed or its process ended first.
 */
#include "platform/analytics/event_queue.h"
#include "platform/log/log.h"
#include "platform/store/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>

namespace {

using platform::EventQueue;
using platform::ProgressionEvent;
using platform::ProgressionStatus;

ProgressionEvent levelEvent(ProgressionStatus status, int level, std::optional<int> score = std::nullopt) {
    return ProgressionEvent{status, "1.0.0", std::to_string(level), score};
}

TEST(EventQueueTest, EventsComeOutOldestFirstAndLeaveOnlyWhenRemoved) {
    EventQueue queue(":memory:");
    const auto a = queue.push(levelEvent(ProgressionStatus::Start, 3));
    const auto b = queue.push(levelEvent(ProgressionStatus::Complete, 3, 200));
    const auto c = queue.push(levelEvent(ProgressionStatus::Fail, 4, 0));
    // A positive id means the event was stored; the tests below treat zero or less as failure.
    ASSERT_GT(a, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);

    auto two = queue.oldest(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].id, a);
    EXPECT_EQ(two[1].event.status, ProgressionStatus::Complete);
    EXPECT_EQ(two[1].event.progression02, "3");
    EXPECT_EQ(two[1].event.score, 200);
    EXPECT_FALSE(two[0].event.score.has_value());
    EXPECT_GT(two[0].queuedAtUnixSeconds, 0);

    // 999 matches no event here: an unknown id is ignored and the known one beside it is still
    // removed.
    queue.remove({b, 999});
    auto left = queue.oldest(10);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].id, a);
    EXPECT_EQ(left[1].id, c);
    // A score of 0 must come back as 0, distinct from the missing score of the start event.
    EXPECT_EQ(left[1].event.score, 0);
    EXPECT_EQ(queue.size(), 2u);
}

TEST(EventQueueTest, TheQueueIsStillThereAfterARestart) {
    platform::testing::TempFolder folder;
    const std::string path = folder.file("analytics.db");
    {
        EventQueue queue(path);
        queue.push(levelEvent(ProgressionStatus::Start, 1));
        queue.push(levelEvent(ProgressionStatus::Fail, 1, 0));
    }
    EventQueue again(path);
    EXPECT_EQ(again.path(), path);
    auto events = again.oldest(10);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].event.status, ProgressionStatus::Fail);
    // Ids keep rising across the restart: a removed id is never reused.
    again.remove({events[1].id});
    // The removed event held the highest id, the very case in which SQLite's default choice of
    // largest rowid plus one would hand out the same number again.
    EXPECT_GT(again.push(levelEvent(ProgressionStatus::Start, 2)), events[1].id);
}

TEST(EventQueueTest, AnUnreadableFileIsKeptAsideAndAFreshQueueStarts) {
    platform::testing::TempFolder folder;
    const std::string path = folder.file("analytics.db");
    // These bytes lack the SQLite header, so the file cannot be opened as a database.
    platform::testing::writeBytes(path, std::string(4096, 'x'));
    platform::Log::clear();
    EventQueue queue(path);
    EXPECT_EQ(queue.path(), path);
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_TRUE(platform::Log::contains("was unreadable and is kept as"));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        aside += entry.path().filename().string().starts_with("analytics.db.corrupt-");
    EXPECT_EQ(aside, 1);
    EXPECT_GT(queue.push(levelEvent(ProgressionStatus::Start, 1)), 0);
}

TEST(EventQueueTest, DamagedQueuesSetAsideInOneSecondKeepEachTheirOwnName) {
    platform::testing::TempFolder folder;
    const std::string path = folder.file("analytics.db");
    // Both rounds normally fall within one second, so a name built from the time alone would
    // clash.
    for (const char junk : {'x', 'y'}) {
        platform::testing::writeBytes(path, std::string(4096, junk));
        EventQueue queue(path);
        EXPECT_EQ(queue.path(), path);
    }
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("analytics.db.corrupt-"))
            kept.insert(platform::testing::readBytes(entry.path().string()));
    // Comparing contents instead of counting files proves that the second damaged file did not
    // overwrite the first.
    EXPECT_EQ(kept, (std::set<std::string>{std::string(4096, 'x'), std::string(4096, 'y')}));
}

TEST(EventQueueTest, AQueueHeldByAnotherProcessIsLeftAloneAndThisRunQueuesInMemory) {
    platform::testing::TempFolder folder;
    const std::string path = folder.file("analytics.db");
    { EventQueue(path).push(levelEvent(ProgressionStatus::Start, 1)); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The open exclusive transaction holds the lock until the COMMIT below; the DELETE matches no
    // row, so the stored event stays.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM analytics_events WHERE 0",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    platform::Log::clear();
    {
        EventQueue queue(path);
        EXPECT_EQ(queue.path(), ":memory:");
        EXPECT_GT(queue.push(levelEvent(ProgressionStatus::Start, 2)), 0);
    }
    EXPECT_TRUE(platform::Log::contains("cannot be used"));
    // A lock must not be mistaken for damage, or a healthy queue in use elsewhere would be moved
    // aside.
    EXPECT_FALSE(platform::Log::contains("unreadable"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("analytics.db.corrupt-")) << entry.path();
    EXPECT_EQ(EventQueue(path).size(), 1u) << "the held queue kept its event";
}

TEST(EventQueueTest, AReadOnlyQueueFileIsLeftAloneAndThisRunQueuesInMemory) {
    platform::testing::TempFolder folder;
    const std::string path = folder.file("analytics.db");
    { EventQueue(path).push(levelEvent(ProgressionStatus::Start, 1)); }
    // Failed checks are counted and returned because gtest failures recorded in a child process
    // would not reach the parent.
    const int failed = platform::testing::inProcessThatCannotWrite(path, [&] {
        platform::Log::clear();
        EventQueue queue(path);
        int failures = queue.path() != ":memory:";
        failures += queue.push(levelEvent(ProgressionStatus::Start, 2)) <= 0;
        failures += !platform::Log::contains("cannot be used (the file is read-only)");
        return failures;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(EventQueue(path).size(), 1u);
}

TEST(EventQueueTest, AFullQueueDropsItsOldestEventsAndSaysSoOnce) {
    platform::Log::clear();
    EventQueue queue(":memory:");
    const std::int64_t first = queue.push(levelEvent(ProgressionStatus::Start, 0));
    // One push before the loop and kMaxEvents + 4 inside it make five too many, so the oldest
    // survivor has the id first + 5.
    for (std::size_t i = 1; i < EventQueue::kMaxEvents + 5; ++i) queue.push(levelEvent(ProgressionStatus::Start, int(i)));
    EXPECT_EQ(queue.size(), EventQueue::kMaxEvents);
    EXPECT_EQ(queue.dropped(), 5u);
    EXPECT_EQ(queue.oldest(1).front().id, first + 5);
    int warnings = 0;
    for (const auto& line : platform::Log::lines()) warnings += line.text.find("the oldest are dropped") != std::string::npos;
    // Five events were dropped, but the warning appears once and does not flood the log.
    EXPECT_EQ(warnings, 1);
}

TEST(EventQueueTest, NoFolderMeansAQueueInMemory) {
    platform::Log::clear();
    EventQueue queue("/no/such/folder/analytics.db");
    EXPECT_EQ(queue.path(), ":memory:");
    EXPECT_TRUE(platform::Log::contains("kept in memory"));
    EXPECT_GT(queue.push(levelEvent(ProgressionStatus::Start, 1)), 0);
}

// The game is killed while it queues events: every event whose push returned is there
// when the game starts again.
TEST(EventQueueTest, EveryQueuedEventSurvivesAKill) {
    platform::testing::TempFolder folder;
    const std::string path = folder.file("analytics.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        // Opened after the fork, since an SQLite connection must not be carried into a child
        // process.
        EventQueue queue(path);
        for (int n = 0;; ++n) {
            const std::int64_t id = queue.push(levelEvent(ProgressionStatus::Start, n));
            // The number is sent only after push has returned, so the parent never hears of an
            // event that was not yet queued. _exit leaves without running the test program's own
            // cleanup in the child.
            if (id <= 0 || write(fds[1], &n, sizeof n) != sizeof n) _exit(3);
        }
    }
    // The parent must give up its write end, or the final draining loop would never see the end of
    // the pipe.
    close(fds[1]);
    // Let it queue a few dozen events, then kill it mid-stream.
    int reported = -1, n = 0;
    // The ten-second limit on each poll keeps a stuck child from hanging the test.
    pollfd ready{fds[0], POLLIN, 0};
    while (reported < 40 && poll(&ready, 1, 10'000) == 1 && read(fds[0], &n, sizeof n) == sizeof n) reported = n;
    // SIGKILL cannot be caught, so no destructor gets a chance to save anything.
    kill(child, SIGKILL);
    // Once the child is reaped, its file locks are gone and the pipe holds all it will ever hold;
    // the rest is read so that late reports count too.
    waitpid(child, nullptr, 0);
    while (read(fds[0], &n, sizeof n) == sizeof n) reported = n;
    close(fds[0]);
    ASSERT_GE(reported, 40) << "the child never got going";

    EventQueue queue(path);
    const auto events = queue.oldest(100000);
    // Numbering starts at 0, so a last report of 40 means at least 41 events. There may be one
    // more, pushed but not yet reported when the kill came.
    ASSERT_GE(events.size(), static_cast<std::size_t>(reported + 1));
    for (int i = 0; i <= reported; ++i) EXPECT_EQ(events[static_cast<std::size_t>(i)].event.progression02, std::to_string(i));
}

}  // namespace
