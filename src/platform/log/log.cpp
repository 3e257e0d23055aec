#include "platform/log/log.h"

#include "platform/log/line_ring.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    LineRing<LogLine> lines{Log::kCapacity};
    LogLevel consoleFrom = LogLevel::Warning;
    std::shared_ptr<spdlog::logger> console;  // null when there is no echo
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
    s.lines.push({level, std::string(text)});
    if (s.console && level >= s.consoleFrom) s.console->log(toSpd(level), text);
    if (s.file) s.file->log(toSpd(level), text);
}

std::vector<LogLine> Log::lines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines.since(0);
}

std::uint64_t Log::recorded() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines.recorded();
}

bool Log::linesSince(std::uint64_t mark, std::vector<LogLine>& out) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    out = s.lines.since(mark);
    return mark >= s.lines.firstKept();
}

bool Log::contains(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    bool found = false;
    s.lines.each(0, [&](const LogLine& line) { found = found || line.text.find(text) != std::string::npos; });
    return found;
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::echoToStream(std::ostream* stream, LogLevel from) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.console.reset();
    s.consoleFrom = from;
    if (!stream) return;
    // Flushed at once: the line must be there when the program stops, however it stops.
    s.console = std::make_shared<spdlog::logger>("console",
                                                 std::make_shared<spdlog::sinks::ostream_sink_mt>(*stream, true));
    s.console->set_pattern("moonfang: [%l] %v");
    s.console->set_level(spdlog::level::trace);
}

bool Log::echoToFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    try {
        // A new file each run: the last session's log is all a player needs to send.
        s.file = std::make_shared<spdlog::logger>(
            "file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file->flush_on(spdlog::level::warn);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        s.file.reset();  // no log file is not worth stopping the game for
        return false;
    }
}

}  // namespace platform
