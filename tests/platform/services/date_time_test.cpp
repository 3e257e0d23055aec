/*
 * Checks the conversion of a moment to stored text and back, which dates and texts are refused,
 * the minutes between two moments and the split into local calendar fields. A moment is a count of
 * ticks since the start of year 1; its stored form sets bit 63 on that count and writes the signed
 * result in decimal, so the text is negative. Factories that can fail return an optional. The
 * local fields depend on the process-wide TZ variable, which a scoped helper changes and restores.
 */
#include "platform/services/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

// Setting this bit leaves the ticks readable, because even the last second of year 9999, about
// 3.16e18 ticks, needs no bit above 61.
constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();  // bit 63

TEST(DateTimeTest, NowSurvivesTheStoredTextToTheTick) {
    const DateTime now = DateTime::now();
    const std::string text = now.toText();
    ASSERT_EQ(text.front(), '-');
    const auto back = DateTime::fromText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ticks(), now.ticks());
    EXPECT_EQ(DateTime::fromBinary(now.toBinary()), now);
}

TEST(DateTimeTest, KnownDatesEncodeAsTicksSinceYearOneWithTheLocalBit) {
    // The 1970 count is 719,162 days of 864,000,000,000 ticks. 29 February 2000 exists because
    // 2000 divides by 400.
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const auto date = DateTime::fromUtc(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(date->ticks(), c.ticks);
        EXPECT_EQ(date->toBinary(), c.ticks | kLocalBit);
        EXPECT_EQ(date->toText(), std::to_string(c.ticks | kLocalBit));
        EXPECT_EQ(DateTime::fromText(date->toText()), date);
    }
    // 621355968000000000 less 2 to the power 63 gives this number.
    EXPECT_EQ(DateTime::fromUtc(1970, 1, 1)->toText(), "-8602016068854775808");
}

TEST(DateTimeTest, TextThatIsNotAStoredDateReadsAsNothing) {
    // The whole text has to be the number, so spaces, a plus sign or trailing characters spoil it.
    // The last entry without bit 63 is 3,155,378,976,000,000,000 ticks, the first moment of year
    // 10000.
    const std::string notDates[] = {
        "",
        " ",
        "abc",
        "-8602016068854775808x",
        " -8602016068854775808",
        "-8602016068854775808 ",
        "+621355968000000000",
        "1.5",
        "99999999999999999999999",          // beyond 64 bits
        "-99999999999999999999999",
        "621355968000000000",               // ticks without the local bit
        "-4611686018427387904",             // bit 62 set as well
        "-6067993060854775808",             // after the last day of year 9999
    };
    for (const auto& text : notDates) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::fromText(text).has_value());
    }
}

TEST(DateTimeTest, DatesThatDoNotExistAreRefused) {
    EXPECT_FALSE(DateTime::fromUtc(2023, 2, 29));
    EXPECT_FALSE(DateTime::fromUtc(0, 12, 31));
    EXPECT_FALSE(DateTime::fromUtc(10000, 1, 1));
    EXPECT_FALSE(DateTime::fromUtc(2024, 13, 1));
    EXPECT_FALSE(DateTime::fromUtc(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::fromTicks(-1));
    EXPECT_FALSE(DateTime::fromTicks(DateTime::kMaxTicks + 1));
}

TEST(DateTimeTest, MinutesBetweenMomentsKeepTheirFraction) {
    const auto quit = *DateTime::fromUtc(2024, 3, 31, 23, 0, 0);
    // 90 minutes and 30 seconds after 23:00 is 00:30:30 on 1 April, so the difference of 90.5
    // crosses both a day and a month.
    const auto back = *DateTime::fromTicks(quit.ticks() + 90 * DateTime::kTicksPerMinute +
                                           30 * DateTime::kTicksPerSecond);
    EXPECT_DOUBLE_EQ(back.minutesSince(quit), 90.5);
    EXPECT_DOUBLE_EQ(quit.minutesSince(back), -90.5);
    EXPECT_DOUBLE_EQ(quit.minutesSince(quit), 0.0);
}

// Sets the time zone for one test and puts back what was there.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // The old value is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        // Without an old value the variable is removed, since an empty TZ is not the same as none.
        // tzset makes the C library read the change.
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(DateTimeTest, LocalFieldsFollowTheDevicesZone) {
    const auto moment = *DateTime::fromTicks(DateTime::fromUtc(2024, 12, 31, 23, 30, 5)->ticks() + 1234);
    // These zone strings count hours west of UTC, so CET-1 is one hour ahead (+60 minutes) and
    // EST5 five behind (-300). 23:30:05 on Tuesday becomes 00:30:05 on Wednesday in a new year;
    // weekdays count from Sunday as 0.
    struct Case {
        const char* zone;
        DateTime::LocalFields expected;
    } cases[] = {
        {"UTC0", {2024, 12, 31, 23, 30, 5, 1234, 2, 0}},
        {"CET-1", {2025, 1, 1, 0, 30, 5, 1234, 3, 60}},
        {"EST5", {2024, 12, 31, 18, 30, 5, 1234, 2, -300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // Has to exist before local() is called, and restores the zone at the end of each pass.
        ScopedZone zone(c.zone);
        const auto f = moment.local();
        const auto& e = c.expected;
        EXPECT_EQ(f.year, e.year);
        EXPECT_EQ(f.month, e.month);
        EXPECT_EQ(f.day, e.day);
        EXPECT_EQ(f.hour, e.hour);
        EXPECT_EQ(f.minute, e.minute);
        EXPECT_EQ(f.second, e.second);
        EXPECT_EQ(f.tick, e.tick);
        EXPECT_EQ(f.weekday, e.weekday);
        EXPECT_EQ(f.utcOffsetMinutes, e.utcOffsetMinutes);
    }
}

}  // namespace
}  // namespace platform
