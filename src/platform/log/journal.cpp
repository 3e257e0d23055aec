#include "platform/log/journal.h"

#include "platform/log/line_ring.h"

#include <mutex>

namespace platform {
namespace {

struct JournalState {
    std::mutex mutex;
    LineRing<std::string> lines{Journal::kCapacity};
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
        s.lines.push(line);
        listener = s.listener;
    }
    if (listener) listener(line);
}

std::vector<std::string> Journal::lines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines.since(0);
}

std::uint64_t Journal::recorded() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines.recorded();
}

bool Journal::linesSince(std::uint64_t mark, std::vector<std::string>& out) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    out = s.lines.since(mark);
    return mark >= s.lines.firstKept();
}

std::size_t Journal::count(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    s.lines.each(0, [&](const std::string& line) { n += line.find(text) != std::string::npos; });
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
