#pragma once
// EventQueue: the analytics events waiting on the device, in one SQLite table. An event
// is committed to the file before push() returns, so neither going offline nor the game
// being killed loses it; only remove() takes events out — the uploader calls it for the
// events the collector acknowledged. Safe to use from the main loop and the uploader's
// thread at once.

#include "platform/analytics/progression_event.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

struct QueuedEvent {
    std::int64_t id = 0;  // rising in the order events were pushed
    std::int64_t queuedAtUnixSeconds = 0;
    ProgressionEvent event;
};

class EventQueue {
public:
    // The most events it holds; past it the oldest are dropped (a warning says so once).
    static constexpr std::size_t kMaxEvents = 10000;

    // Opens or creates the queue at path (":memory:" for this process only). A file SQLite
    // reports damaged is set aside untouched, with a logged error, and a fresh queue starts
    // in its place; a file that is locked, read-only or on a full disk stays as it is and
    // this run's queue lives in memory, said once in the log.
    explicit EventQueue(const std::string& path);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    // The event's id once it is durable; 0 (with a logged error) when it could not be kept.
    std::int64_t push(const ProgressionEvent& event);
    // The oldest events, at most limit of them.
    std::vector<QueuedEvent> oldest(int limit) const;
    // Takes these events out; ids that are not queued are ignored.
    void remove(const std::vector<std::int64_t>& ids);
    std::size_t size() const;
    // Events dropped from a full queue since it opened.
    std::size_t dropped() const { return dropped_; }

    // The file in use (":memory:" when the queue lives in memory).
    const std::string& path() const { return path_; }

private:
    enum class Opened { Ready, Corrupt, Unusable };
    Opened openAt(const std::string& path, std::string& why);
    void dropBeyondCap();

    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::string path_;
    std::size_t dropped_ = 0;
};

}  // namespace platform
