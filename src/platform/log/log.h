#pragma once
// The game's information, warning and error log. Every line is kept in memory so tests
// and scenario scripts can look for the game's own messages; it is also echoed to the
// console and, when a file is set, to a log file.

#include <fmt/format.h>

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
    static void write(LogLevel level, std::string_view text);

    // Everything logged since the process started or the last clear().
    static std::vector<LogLine> lines();
    static bool contains(std::string_view text);
    static void clear();

    // Console echo: everything at or above the level (default: warnings and errors).
    static void echoToConsole(bool on, LogLevel from = LogLevel::Warning);
    static void echoToFile(const std::string& path);
};

std::string_view levelName(LogLevel level);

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
