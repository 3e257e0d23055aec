#include "platform/log/journal.h"

#include <mutex>

namespace platform {
namespace {

struct JournalState {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::function<void(const std::string&)> listener;
};

JournalState& state() {
    static JournalState s;
    return s;
}

}  // namespace

void Journal::record(std::string line) {
    auto& s = state();
    std::function<void(const std::string&)> listener;
    {
        std::lock_guard lock(s.mutex);
        s.lines.push_back(line);
        listener = s.listener;
    }
    if (listener) listener(line);
}

std::vector<std::string> Journal::lines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

std::size_t Journal::count(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const auto& line : s.lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void Journal::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Journal::onRecord(std::function<void(const std::string&)> listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

}  // namespace platform
