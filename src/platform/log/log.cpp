#include "platform/log/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogLine> lines;
    bool consoleOn = false;
    LogLevel consoleFrom = LogLevel::Warning;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
};

LogState& state() {
    static LogState s;
    return s;
}

spdlog::level::level_enum toSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

std::string_view levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.push_back({level, std::string(text)});
    if (s.consoleOn && level >= s.consoleFrom) s.console->log(toSpd(level), text);
    if (s.file) s.file->log(toSpd(level), text);
}

std::vector<LogLine> Log::lines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

bool Log::contains(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (const auto& line : s.lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::echoToConsole(bool on, LogLevel from) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (on && !s.console) {
        s.console = std::make_shared<spdlog::logger>(
            "console", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        s.console->set_pattern("[%l] %v");
        s.console->set_level(spdlog::level::trace);
    }
    s.consoleOn = on;
    s.consoleFrom = from;
}

void Log::echoToFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    try {
        s.file = std::make_shared<spdlog::logger>(
            "file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex&) {
        s.file.reset();  // no log file is not worth stopping the game for
    }
}

}  // namespace platform
