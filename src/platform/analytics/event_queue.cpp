/*
 * Stores events in one SQLite table through a single connection guarded by one mutex. The
 * constructor tries the given path, tries again once a damaged file has been set aside, and
 * otherwise falls back to memory. push() inserts and trims to the cap, oldest() reads without
 * removing, and remove() deletes by id, so an event that was read but not removed comes back on
 * the next read. Statements are prepared for each call and finalised before the lock is released.
 */
#include "platform/analytics/event_queue.h"

#include "platform/log/log.h"
#include "platform/store/set_aside.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// Another copy of the game holding the queue gets this long before this run queues in
// memory instead; the file is never moved for it.
constexpr int kBusyTimeoutMs = 250;

// AUTOINCREMENT never hands out a deleted row's id again, so an acknowledged id cannot come to
// mean a newer event. The score column may be NULL, which stands for an event without a score.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_events ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " queued_at INTEGER NOT NULL,"
    " status TEXT NOT NULL,"
    " progression01 TEXT NOT NULL,"
    " progression02 TEXT NOT NULL,"
    " score INTEGER)";

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    // A failed prepare leaves stmt_ null, and finalising null does nothing, so no check is needed.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// SQLite's text pointer lasts only until the next step or finalise, hence the copy; a NULL column
// becomes an empty string.
std::string text(sqlite3_stmt* s, int column) {
    const unsigned char* t = sqlite3_column_text(s, column);
    return t ? reinterpret_cast<const char*>(t) : "";
}

std::int64_t unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

EventQueue::EventQueue(const std::string& path) {
    std::string why;
    Opened opened = openAt(path, why);
    if (opened == Opened::Corrupt) {
        // Only a file SQLite calls damaged is moved, under a name no earlier one has.
        if (auto aside = setAsideDatabase(path, "analytics")) {
            log::error("analytics: the queue file {} was unreadable and is kept as {} ({})", path, *aside, why);
            opened = openAt(path, why);
        }
    }
    if (opened == Opened::Ready) return;
    log::error("analytics: the queue file {} cannot be used ({}); this run's events are kept in memory only", path, why);
    // If even this fails, db_ stays null: push() then returns 0, oldest() returns no events and
    // remove() does nothing.
    openAt(":memory:", why);
}

EventQueue::~EventQueue() {
    if (dropped_ > 0) log::warning("analytics: {} events were dropped from a full queue", dropped_);
    if (db_) sqlite3_close(db_);
}

EventQueue::Opened EventQueue::openAt(const std::string& path, std::string& why) {
    // The constructor may call this up to three times, so a connection from an earlier call is
    // closed first.
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so any method that touches db_
    // while the uploader runs must hold mutex_.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // The timeout is set before the first statement because switching to WAL and creating the
        // table can already meet another process's lock.
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Opening does not read the file's contents; these statements do, and so bring out a file
        // that is not a database or a damaged table while the constructor can still react.
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kSchema,
                                "SELECT count(*) FROM analytics_events"}) {
            rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) break;
        }
    }
    // SQLite opens a file it may not write read-only without a word; every push would fail.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) rc = SQLITE_READONLY;
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. A failed open
        // can still return a handle, which has to be closed too.
        why = fmt::format("{}", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        if ((rc & 0xff) == SQLITE_READONLY) why = "the file is read-only";
        sqlite3_close(db);
        // Extended codes carry the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 255
        // gives 11, SQLITE_CORRUPT.
        const int primary = rc & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Opened::Corrupt : Opened::Unusable;
    }
    db_ = db;
    path_ = path;
    return Opened::Ready;
}

std::int64_t EventQueue::push(const ProgressionEvent& event) {
    std::lock_guard lock(mutex_);
    if (!db_) return 0;
    Statement insert(db_,
                     "INSERT INTO analytics_events (queued_at, status, progression01, progression02, score) "
                     "VALUES (?, ?, ?, ?, ?)");
    if (!insert.ok()) {
        log::error("analytics: an event could not be queued: {}", sqlite3_errmsg(db_));
        return 0;
    }
    const std::string_view status = statusName(event.status);
    sqlite3_bind_int64(insert.get(), 1, unixNow());
    sqlite3_bind_text(insert.get(), 2, status.data(), static_cast<int>(status.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.get(), 3, event.progression01.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.get(), 4, event.progression02.c_str(), -1, SQLITE_TRANSIENT);
    // An absent score is stored as NULL so that it stays distinct from a score of 0.
    if (event.score) sqlite3_bind_int(insert.get(), 5, *event.score);
    else sqlite3_bind_null(insert.get(), 5);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) {
        log::error("analytics: an event could not be queued: {}", sqlite3_errmsg(db_));
        return 0;
    }
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    // Runs with the mutex still held, as it takes no lock itself. The new event has the highest
    // id, so it is not among those dropped.
    dropBeyondCap();
    return id;
}

// With no collector in reach the queue would grow for ever: past kMaxEvents the oldest go.
void EventQueue::dropBeyondCap() {
    // With 10003 rows the inner LIMIT is 3 and the three lowest ids go. Below the cap max() makes
    // it 0; without it, 10 rows would give -9990, which SQLite takes as no limit, and the whole
    // table would be deleted.
    Statement drop(db_,
                   "DELETE FROM analytics_events WHERE id IN (SELECT id FROM analytics_events ORDER BY id LIMIT "
                   "max(0, (SELECT count(*) FROM analytics_events) - ?))");
    if (!drop.ok()) return;
    sqlite3_bind_int64(drop.get(), 1, static_cast<sqlite3_int64>(kMaxEvents));
    if (sqlite3_step(drop.get()) != SQLITE_DONE) return;
    const int gone = sqlite3_changes(db_);
    if (gone == 0) return;
    // Only the first drop is logged here; the destructor reports the total.
    if (dropped_ == 0)
        log::warning("analytics: the queue holds {} events and no collector takes them; the oldest are dropped",
                     kMaxEvents);
    dropped_ += static_cast<std::size_t>(gone);
}

std::vector<QueuedEvent> EventQueue::oldest(int limit) const {
    std::lock_guard lock(mutex_);
    std::vector<QueuedEvent> events;
    if (!db_) return events;
    Statement select(db_,
                     "SELECT id, queued_at, status, progression01, progression02, score "
                     "FROM analytics_events ORDER BY id LIMIT ?");
    if (!select.ok()) return events;
    sqlite3_bind_int(select.get(), 1, limit);
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        QueuedEvent q;
        q.id = sqlite3_column_int64(select.get(), 0);
        q.queuedAtUnixSeconds = sqlite3_column_int64(select.get(), 1);
        // parseStatus() leaves its output alone on failure, so the status keeps the default Start.
        if (!parseStatus(text(select.get(), 2), q.event.status)) {
            log::error("analytics: queued event {} has an unknown status and is sent as a start", q.id);
        }
        q.event.progression01 = text(select.get(), 3);
        q.event.progression02 = text(select.get(), 4);
        // sqlite3_column_int() gives 0 for NULL, so the type is tested first to keep "no score"
        // apart from 0.
        if (sqlite3_column_type(select.get(), 5) != SQLITE_NULL) q.event.score = sqlite3_column_int(select.get(), 5);
        events.push_back(std::move(q));
    }
    return events;
}

void EventQueue::remove(const std::vector<std::int64_t>& ids) {
    std::lock_guard lock(mutex_);
    if (ids.empty() || !db_) return;
    // One transaction makes a batch of deletes a single commit, and all or none of them take
    // effect.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    Statement erase(db_, "DELETE FROM analytics_events WHERE id = ?");
    bool ok = erase.ok();
    for (std::int64_t id : ids) {
        if (!ok) break;
        sqlite3_bind_int64(erase.get(), 1, id);
        ok = sqlite3_step(erase.get()) == SQLITE_DONE;
        // A statement that has been stepped must be reset before a new id can be bound to it.
        sqlite3_reset(erase.get());
    }
    if (!ok) log::error("analytics: sent events could not be taken off the queue: {}", sqlite3_errmsg(db_));
    // After a rollback the events are still queued, so the uploader will read and send them again.
    sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

std::size_t EventQueue::size() const {
    std::lock_guard lock(mutex_);
    if (!db_) return 0;
    Statement count(db_, "SELECT count(*) FROM analytics_events");
    if (!count.ok() || sqlite3_step(count.get()) != SQLITE_ROW) return 0;
    return static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0));
}

}  // namespace platform
