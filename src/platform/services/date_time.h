#pragma once
// A moment in time to the 100-nanosecond tick, as the game stores it: the signed 64-bit
// encoded form of a local date-time, kept as decimal text ("OfflineTimer").
//
// The encoded form: bit 63 set (the value denotes local time), bit 62 clear, bits 0-61 the
// instant as 100-ns ticks since 0001-01-01 00:00:00 UTC. Every real date encodes negative.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    // 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // The last tick of 9999-12-31, the latest moment the encoded form is used for.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // The moment broken down in the device's time zone, for display.
    struct LocalFields {
        int year = 1;
        int month = 1;   // 1-12
        int day = 1;     // 1-31
        int hour = 0;    // 0-23
        int minute = 0;  // 0-59
        int second = 0;  // 0-60
        int tick = 0;    // 100-ns ticks into the second, 0-9'999'999
        int weekday = 1; // 0 = Sunday
        int utcOffsetMinutes = 0;
    };

    // 0001-01-01 00:00:00 UTC.
    constexpr DateTime() = default;

    // The system clock, to the tick.
    static DateTime now();
    // Ticks since 0001-01-01 00:00:00 UTC; nothing outside 0..kMaxTicks.
    static std::optional<DateTime> fromTicks(std::int64_t ticks);
    // A UTC calendar date and time; nothing for a date that does not exist.
    static std::optional<DateTime> fromUtc(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);

    // The encoded form and back; a value this game does not write decodes to nothing.
    std::int64_t toBinary() const;
    static std::optional<DateTime> fromBinary(std::int64_t binary);

    // The encoded form as decimal text and back; anything but such text decodes to nothing.
    std::string toText() const;
    static std::optional<DateTime> fromText(std::string_view text);

    std::int64_t ticks() const { return ticks_; }
    // Minutes from earlier to this moment (negative when earlier is in fact later).
    double minutesSince(const DateTime& earlier) const;
    LocalFields local() const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

}  // namespace platform
