/*
 * Converts a tick count to and from calendar dates, the encoded 64-bit form and its decimal text.
 * The factories that take outside values end in fromTicks(), which rejects ticks out of range,
 * while now() clamps to the same range, so a DateTime holds 0 to kMaxTicks. Other methods rely on
 * that range for bit packing and subtraction.
 */
#include "platform/services/date_time.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <limits>
#include <ratio>

namespace platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kKindBits = std::uint64_t{3} << 62;
// The low 62 bits. kMaxTicks is below 2^62, so a valid tick count never touches the kind bits.
constexpr std::uint64_t kTickBits = ~kKindBits;

// Floor division, so moments before 1970 split into seconds and ticks the same way.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Division in C++ rounds toward zero, so a remainder with differing signs needs one less: -1 /
    // 10'000'000 gives 0 and becomes -1, which leaves tick 9'999'999 of the second before.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

DateTime::LocalFields utcFields(std::int64_t unixSeconds, int tick) {
    using namespace std::chrono;
    const std::int64_t days = floorDiv(unixSeconds, 86'400);
    // Between 0 and 86'399 even before 1970: for -1 second, days is -1 and this is 86'399, or
    // 23:59:59 on 1969-12-31.
    const std::int64_t secondOfDay = unixSeconds - days * 86'400;
    const sys_days date{std::chrono::days{days}};
    const year_month_day ymd{date};
    DateTime::LocalFields fields;
    fields.year = static_cast<int>(ymd.year());
    fields.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    fields.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    fields.hour = static_cast<int>(secondOfDay / 3600);
    fields.minute = static_cast<int>(secondOfDay / 60 % 60);
    fields.second = static_cast<int>(secondOfDay % 60);
    fields.tick = tick;
    fields.weekday = static_cast<int>(weekday{date}.c_encoding());
    return fields;
}

}  // namespace

DateTime DateTime::now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Rounds down to a whole tick, before the epoch as well, then shifts the count from 1970 to
    // year 1.
    const std::int64_t ticks = std::chrono::floor<Ticks>(sinceEpoch).count() + kUnixEpochTicks;
    return DateTime(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks);
}

std::optional<DateTime> DateTime::fromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::fromUtc(int year, int month, int day, int hour, int minute,
                                          int second) {
    using namespace std::chrono;
    // Checked before the chrono types are built, since they need not preserve numbers outside
    // their ranges.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const year_month_day ymd{std::chrono::year{year},
                             std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days the month does not have, such as 30 February, or 29 February outside a leap
    // year.
    if (!ymd.ok()) return std::nullopt;
    const std::int64_t days = sys_days{ymd}.time_since_epoch().count();
    const std::int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return fromTicks(seconds * kTicksPerSecond + kUnixEpochTicks);
}

std::int64_t DateTime::toBinary() const {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kLocalBit);
}

std::optional<DateTime> DateTime::fromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    // Both kind bits are compared, so a plain non-negative number is refused, and so is a value
    // with bit 62 set.
    if ((bits & kKindBits) != kLocalBit) return std::nullopt;
    return fromTicks(static_cast<std::int64_t>(bits & kTickBits));
}

std::string DateTime::toText() const { return std::to_string(toBinary()); }

std::optional<DateTime> DateTime::fromText(std::string_view text) {
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // The number must fill the whole text. Empty text, a leading space or plus sign, trailing
    // characters and values beyond 64 bits all give nothing.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return fromBinary(binary);
}

double DateTime::minutesSince(const DateTime& earlier) const {
    // Both counts lie in 0 to kMaxTicks, so the difference cannot overflow. Ninety seconds apart
    // gives 1.5.
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerMinute);
}

DateTime::LocalFields DateTime::local() const {
    const std::int64_t sinceEpoch = ticks_ - kUnixEpochTicks;
    const std::int64_t unixSeconds = floorDiv(sinceEpoch, kTicksPerSecond);
    // Floor division above keeps this at 0 to 9'999'999, also for moments before 1970.
    const int tick = static_cast<int>(sinceEpoch - unixSeconds * kTicksPerSecond);

    // Where time_t is too narrow for the moment, or the zone cannot be applied, the fields
    // are given in UTC.
    if constexpr (sizeof(std::time_t) < sizeof(std::int64_t)) {
        if (unixSeconds < std::numeric_limits<std::time_t>::min() ||
            unixSeconds > std::numeric_limits<std::time_t>::max())
            return utcFields(unixSeconds, tick);
    }
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (localtime_r(&seconds, &tm) == nullptr) return utcFields(unixSeconds, tick);

    LocalFields fields;
    // The C library counts years from 1900 and months from 0.
    fields.year = tm.tm_year + 1900;
    fields.month = tm.tm_mon + 1;
    fields.day = tm.tm_mday;
    fields.hour = tm.tm_hour;
    fields.minute = tm.tm_min;
    fields.second = tm.tm_sec;
    fields.tick = tick;
    fields.weekday = tm.tm_wday;
    // The offset comes in seconds east of UTC: 19'800 becomes 330 minutes.
    fields.utcOffsetMinutes = static_cast<int>(tm.tm_gmtoff / 60);
    return fields;
}

}  // namespace platform
