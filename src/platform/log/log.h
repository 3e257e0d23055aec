#pragma once
// The game's information, warning and error log. The newest kCapacity lines are kept in
// memory so tests and scenario scripts can look for the game's own messages; they are
// also echoed to the console (stderr) and, when a file is set, to a log file.

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static constexpr std::size_t kCapacity = 16384;

    static void write(LogLevel level, std::string_view text);

    // The lines still held, oldest first.
    static std::vector<LogLine> lines();
    // How many lines were written since the last clear(): a mark for linesSince().
    static std::uint64_t recorded();
    // The lines written from the mark on; false when some of them were already dropped.
    static bool linesSince(std::uint64_t mark, std::vector<LogLine>& out);
    static bool contains(std::string_view text);
    static void clear();

    // Echo to a stream (the program's stderr): everything at or above the level (default:
    // warnings and errors); null stops it.
    static void echoToStream(std::ostream* stream, LogLevel from = LogLevel::Warning);
    // Appends every line to the file; false (and no file) when it cannot be opened.
    static bool echoToFile(const std::string& path);
};

std::string_view levelName(LogLevel level);

// Echoes the log to a stream for as long as it lives.
class LogEcho {
public:
    explicit LogEcho(std::ostream& stream, LogLevel from = LogLevel::Warning) { Log::echoToStream(&stream, from); }
    ~LogEcho() { Log::echoToStream(nullptr); }
    LogEcho(const LogEcho&) = delete;
    LogEcho& operator=(const LogEcho&) = delete;
};

namespace log {
inline void info(std::string_view text) { Log::write(LogLevel::Info, text); }
inline void warning(std::string_view text) { Log::write(LogLevel::Warning, text); }
inline void error(std::string_view text) { Log::write(LogLevel::Error, text); }

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
}  // namespace log

}  // namespace platform
