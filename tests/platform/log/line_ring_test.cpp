// The log and the journal keep the newest lines of a long session and say when a reader
// asks for lines they no longer hold.

#include "platform/log/journal.h"
#include "platform/log/line_ring.h"
#include "platform/log/log.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using platform::LineRing;
using testing::ElementsAre;

TEST(LineRingTest, KeepsTheNewestLinesAndNumbersThemAcrossDropsAndClears) {
    LineRing<int> ring(3);
    for (int i = 1; i <= 5; ++i) ring.push(i);
    EXPECT_EQ(ring.recorded(), 5u);
    EXPECT_EQ(ring.firstKept(), 2u);
    EXPECT_THAT(ring.since(0), ElementsAre(3, 4, 5));
    EXPECT_THAT(ring.since(4), ElementsAre(5));
    EXPECT_THAT(ring.since(5), ElementsAre());

    ring.clear();
    EXPECT_EQ(ring.recorded(), 0u);
    EXPECT_THAT(ring.since(0), ElementsAre());
    ring.push(6);
    ring.push(7);
    EXPECT_EQ(ring.firstKept(), 0u);
    EXPECT_THAT(ring.since(0), ElementsAre(6, 7));
    EXPECT_THAT(ring.since(1), ElementsAre(7));
}

TEST(LineRingTest, ALongSessionKeepsTheJournalAndLogBounded) {
    platform::Journal::clear();
    platform::Log::clear();
    const std::uint64_t journalMark = platform::Journal::recorded();
    const std::uint64_t logMark = platform::Log::recorded();
    const std::size_t lines = platform::Journal::kCapacity + 10;
    for (std::size_t i = 0; i < lines; ++i) {
        platform::Journal::record("sound Duck " + std::to_string(i));
        platform::log::info("restart {}", i);
    }
    EXPECT_EQ(platform::Journal::lines().size(), platform::Journal::kCapacity);
    EXPECT_EQ(platform::Journal::lines().front(), "sound Duck 10");
    EXPECT_EQ(platform::Journal::count("sound Duck"), platform::Journal::kCapacity);
    EXPECT_EQ(platform::Log::lines().size(), platform::Log::kCapacity);
    EXPECT_EQ(platform::Log::lines().front().text, "restart 10");

    std::vector<std::string> since;
    EXPECT_FALSE(platform::Journal::linesSince(journalMark, since)) << "the first ten lines are gone";
    EXPECT_TRUE(platform::Journal::linesSince(platform::Journal::recorded() - 2, since));
    EXPECT_THAT(since, ElementsAre("sound Duck " + std::to_string(lines - 2), "sound Duck " + std::to_string(lines - 1)));
    std::vector<platform::LogLine> logSince;
    EXPECT_FALSE(platform::Log::linesSince(logMark, logSince));
    platform::Journal::clear();
    platform::Log::clear();
}

}  // namespace
