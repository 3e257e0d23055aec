#include "platform/store/sqlite_store.h"

#include "platform/log/log.h"
#include "platform/store/set_aside.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Marks a database file as ours ("MFNG") and names the layout of its one table.
constexpr int kApplicationId = 0x4D464E47;
constexpr int kSchemaVersion = 1;

// The type tag of each value is the index of its alternative in Store::Value.
constexpr const char* kCreateTable =
    "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value NOT NULL) WITHOUT ROWID";

// Another process holding the file (a second copy of the game) gets this long to let go.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kMemory = ":memory:";

enum class Verdict {
    Ready,        // a store (perhaps a fresh, empty file) ready for use
    NotAStore,    // readable bytes that are corrupt or belong to something else
    Unavailable,  // cannot be opened at all (missing folder, I/O error, locked)
    ReadOnly,     // a store that can be read but never written
};

struct Outcome {
    Verdict verdict;
    std::string reason;
};

bool meansNotAStore(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Outcome failure(sqlite3* db, int rc) {
    const Verdict verdict = meansNotAStore(rc)                  ? Verdict::NotAStore
                            : (rc & 0xff) == SQLITE_READONLY ? Verdict::ReadOnly
                                                               : Verdict::Unavailable;
    return {verdict, fmt::format("{} ({})", sqlite3_errmsg(db), sqlite3_errstr(rc))};
}

// Runs one statement without parameters and hands each row to onRow.
template <class OnRow>
int query(sqlite3* db, const char* sql, OnRow onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

// Decides whether an opened file is a store, an empty file that can become one, or
// something that must be set aside.
Outcome examine(sqlite3* db, bool& empty) {
    int applicationId = 0;
    int schemaVersion = 0;
    struct SchemaObject {
        std::string name;
        std::string sql;
    };
    std::vector<SchemaObject> objects;

    int rc = query(db, "PRAGMA application_id",
                   [&](sqlite3_stmt* s) { applicationId = sqlite3_column_int(s, 0); });
    if (rc != SQLITE_OK) return failure(db, rc);
    rc = query(db, "PRAGMA user_version",
               [&](sqlite3_stmt* s) { schemaVersion = sqlite3_column_int(s, 0); });
    if (rc != SQLITE_OK) return failure(db, rc);
    rc = query(db, "SELECT name, sql FROM sqlite_master", [&](sqlite3_stmt* s) {
        objects.push_back({columnText(s, 0), columnText(s, 1)});
    });
    if (rc != SQLITE_OK) return failure(db, rc);

    empty = objects.empty();
    if (empty) {
        if (applicationId != 0 || schemaVersion != 0)
            return {Verdict::NotAStore, "an empty database of another application"};
        return {Verdict::Ready, {}};
    }
    if (applicationId != kApplicationId)
        return {Verdict::NotAStore, "a database of another application"};
    if (schemaVersion != kSchemaVersion)
        return {Verdict::NotAStore, fmt::format("a store of unknown layout {}", schemaVersion)};
    if (objects.size() != 1 || objects[0].name != "store" || objects[0].sql != kCreateTable)
        return {Verdict::NotAStore, "its tables are not the store's"};

    std::string check;
    rc = query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (check.empty()) check = columnText(s, 0);
    });
    if (rc != SQLITE_OK) return failure(db, rc);
    if (check != "ok") return {Verdict::NotAStore, fmt::format("damaged: {}", check)};
    return {Verdict::Ready, {}};
}

// WAL with synchronous=NORMAL: a commit has reached the operating system when the write
// returns, so a killed or crashed game never loses an acknowledged write and never leaves
// a half-written one. Only a power cut can take back the last few commits (never the
// file's consistency); that is the trade for not syncing the disk on every cash tick.
Outcome configure(sqlite3* db, bool empty) {
    int rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    if (!empty) return {Verdict::Ready, {}};

    const std::string create = fmt::format(
        "BEGIN IMMEDIATE; PRAGMA application_id = {}; PRAGMA user_version = {}; {}; COMMIT",
        kApplicationId, kSchemaVersion, kCreateTable);
    rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Outcome outcome = failure(db, rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return outcome;
    }
    return {Verdict::Ready, {}};
}

struct Attempt {
    sqlite3* db = nullptr;
    Outcome outcome;
};

// A first look at the file's own bytes, before SQLite opens it: SQLite tidies up a file it
// cannot use (it may delete a -wal beside a file shorter than a page, or check it into the
// file on closing), and a file that is set aside must stay exactly as the game found it.
// Nothing means SQLite may open it: there is no file yet, or it could be a store.
std::optional<Outcome> lookAtBytes(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) return Outcome{Verdict::Unavailable, "it is not a file"};
    const auto size = fs::file_size(path, ec);
    if (ec) return Outcome{Verdict::Unavailable, ec.message()};
    if (size == 0) return std::nullopt;

    // The database header: magic text, page size at 16, application id at 68 (big-endian).
    unsigned char header[100] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Outcome{Verdict::Unavailable, "it cannot be read"};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero
    if (static_cast<std::size_t>(in.gcount()) < sizeof header ||
        std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return Outcome{Verdict::NotAStore, "its bytes are not a database"};
    const std::uint32_t pageSize = header[16] << 8 | header[17];
    if (size < (pageSize == 1 ? 65536u : pageSize))
        return Outcome{Verdict::NotAStore, "the database is cut short"};
    const std::uint32_t applicationId = static_cast<std::uint32_t>(header[68]) << 24 |
                                        header[69] << 16 | header[70] << 8 | header[71];
    if (applicationId != 0 && applicationId != static_cast<std::uint32_t>(kApplicationId))
        return Outcome{Verdict::NotAStore, "a database of another application"};
    return std::nullopt;
}

Attempt attemptOpen(const std::string& path) {
    if (path != kMemory) {
        if (auto outcome = lookAtBytes(path)) return {nullptr, std::move(*outcome)};
    }

    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        Attempt attempt{nullptr, {Verdict::Unavailable, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}};
        sqlite3_close_v2(db);
        return attempt;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file is known to be a store, closing must not fold its -wal into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool empty = false;
    Outcome outcome = examine(db, empty);
    // SQLite opens a file it may not write read-only without a word; every write would fail.
    if (outcome.verdict == Verdict::Ready && sqlite3_db_readonly(db, "main") == 1) {
        if (empty) {
            sqlite3_close_v2(db);
            return {nullptr, {Verdict::Unavailable, "the file is read-only"}};
        }
        return {db, {Verdict::ReadOnly, "the file is read-only"}};
    }
    if (outcome.verdict == Verdict::Ready) outcome = configure(db, empty);
    if (outcome.verdict == Verdict::ReadOnly && !empty) return {db, std::move(outcome)};
    if (outcome.verdict == Verdict::ReadOnly) outcome.verdict = Verdict::Unavailable;
    if (outcome.verdict != Verdict::Ready) {
        sqlite3_close_v2(db);
        return {nullptr, std::move(outcome)};
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {db, std::move(outcome)};
}

// A path as the path part of a file: URI.
std::string encodeUriPath(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else out += c;
    }
    return out;
}

// Copies every row of the store open at from into the store open at to.
int copyRows(sqlite3* from, sqlite3* to) {
    sqlite3_stmt* insert = nullptr;
    int rc = sqlite3_prepare_v2(to, "INSERT OR REPLACE INTO store (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert,
                                nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = query(from, "SELECT key, type, value FROM store", [&](sqlite3_stmt* row) {
        for (int column = 0; column < 3; ++column) sqlite3_bind_value(insert, column + 1, sqlite3_column_value(row, column));
        if (sqlite3_step(insert) != SQLITE_DONE) log::error("store: cannot copy a value: {}", sqlite3_errmsg(to));
        sqlite3_reset(insert);
    });
    sqlite3_finalize(insert);
    return rc;
}

// Binds the key as parameter 1.
int bindKey(sqlite3_stmt* stmt, std::string_view key) {
    return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Resets a statement when a call is done with it, whichever way it leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

// The stored value of a row's type tag and value columns, or nothing when the row is not
// one this store writes.
std::optional<Store::Value> rowValue(sqlite3_stmt* stmt, int typeColumn, int valueColumn) {
    const int storage = sqlite3_column_type(stmt, valueColumn);
    switch (sqlite3_column_int(stmt, typeColumn)) {
    case 0: {
        if (storage != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(stmt, valueColumn);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return std::optional<Store::Value>(std::in_place, std::in_place_type<std::int32_t>,
                                           static_cast<std::int32_t>(value));
    }
    case 1:
        if (storage != SQLITE_FLOAT) return std::nullopt;
        return std::optional<Store::Value>(
            std::in_place, std::in_place_type<float>,
            static_cast<float>(sqlite3_column_double(stmt, valueColumn)));
    case 2:
        if (storage != SQLITE_TEXT) return std::nullopt;
        return std::optional<Store::Value>(std::in_place, std::in_place_type<std::string>,
                                           columnText(stmt, valueColumn));
    default:
        return std::nullopt;
    }
}

}  // namespace

struct SqliteStore::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* all = nullptr;

    ~Statements() {
        for (sqlite3_stmt* stmt : {get, set, has, remove, all}) sqlite3_finalize(stmt);
    }

    bool prepare(sqlite3* db) {
        const std::pair<sqlite3_stmt**, const char*> sources[] = {
            {&get, "SELECT type, value FROM store WHERE key = ?1"},
            {&set, "INSERT OR REPLACE INTO store (key, type, value) VALUES (?1, ?2, ?3)"},
            {&has, "SELECT 1 FROM store WHERE key = ?1"},
            {&remove, "DELETE FROM store WHERE key = ?1"},
            {&all, "SELECT key, type, value FROM store ORDER BY key"},
        };
        for (const auto& [stmt, sql] : sources) {
            if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) !=
                SQLITE_OK) {
                log::error("store: cannot prepare \"{}\": {}", sql, sqlite3_errmsg(db));
                return false;
            }
        }
        return true;
    }
};

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path) {
    Attempt attempt = attemptOpen(path);

    std::error_code ec;
    if (attempt.outcome.verdict == Verdict::NotAStore && path != kMemory &&
        fs::is_regular_file(fs::symlink_status(path, ec))) {
        const std::string reason = attempt.outcome.reason;
        if (auto aside = setAsideDatabase(path, "store")) {
            log::error("store: {} is not a store the game can read ({}); it is kept as {} "
                       "and a fresh store starts in its place",
                       path, reason, *aside);
            attempt = attemptOpen(path);
        } else {
            attempt.outcome.reason = fmt::format("{}, and it could not be set aside", reason);
        }
    }

    std::string where = path;
    if (attempt.outcome.verdict == Verdict::ReadOnly) {
        // The player's progress is still there to read: this run starts from a copy of it.
        // Nothing may write beside the file either (no -shm), so it is read as unchanging.
        sqlite3_close_v2(attempt.db);
        sqlite3* readOnly = nullptr;
        const std::string uri = "file:" + std::string(encodeUriPath(path)) + "?immutable=1";
        sqlite3_open_v2(uri.c_str(), &readOnly, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        attempt = attemptOpen(kMemory);
        if (attempt.outcome.verdict == Verdict::Ready) {
            if (const int rc = copyRows(readOnly, attempt.db); rc != SQLITE_OK)
                log::error("store: cannot copy {} into memory: {}", path, sqlite3_errstr(rc));
            log::error("store: {} is read-only; this run starts from what it holds and keeps its progress in memory only",
                       path);
            where = kMemory;
        }
        sqlite3_close_v2(readOnly);
    }
    if (attempt.outcome.verdict != Verdict::Ready) {
        log::error("store: cannot open {}: {}; progress of this run is kept in memory only",
                   path, attempt.outcome.reason);
        attempt = attemptOpen(kMemory);
        where = kMemory;
        if (attempt.outcome.verdict != Verdict::Ready) {
            log::error("store: cannot open a store in memory: {}", attempt.outcome.reason);
            return nullptr;
        }
    }

    auto statements = std::make_unique<Statements>();
    if (!statements->prepare(attempt.db)) {
        statements.reset();
        sqlite3_close_v2(attempt.db);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(
        new SqliteStore(attempt.db, std::move(where), std::move(statements)));
}

SqliteStore::SqliteStore(sqlite3* db, std::string path, std::unique_ptr<Statements> statements)
    : db_(db), path_(std::move(path)), statements_(std::move(statements)) {}

SqliteStore::~SqliteStore() {
    statements_.reset();
    sqlite3_close_v2(db_);
}

std::optional<Store::Value> SqliteStore::read(std::string_view key) const {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = statements_->get;
    StatementUse use(stmt);
    int rc = bindKey(stmt, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        log::error("store: cannot read \"{}\": {}", key, sqlite3_errmsg(db_));
        return std::nullopt;
    }
    auto value = rowValue(stmt, 0, 1);
    if (!value) log::error("store: \"{}\" holds a value the store did not write", key);
    return value;
}

bool SqliteStore::write(std::string_view key, const Value& value) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = statements_->set;
    StatementUse use(stmt);
    int rc = bindKey(stmt, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
    if (rc == SQLITE_OK) {
        rc = std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t>)
                    return sqlite3_bind_int(stmt, 3, v);
                else if constexpr (std::is_same_v<T, float>)
                    return sqlite3_bind_double(stmt, 3, v);
                else
                    return sqlite3_bind_text64(stmt, 3, v.data(), v.size(), SQLITE_TRANSIENT,
                                               SQLITE_UTF8);
            },
            value);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        log::error("store: cannot write \"{}\": {}", key, sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::int32_t SqliteStore::getInt(std::string_view key, std::int32_t fallback) const {
    const auto value = read(key);
    const auto* stored = value ? std::get_if<std::int32_t>(&*value) : nullptr;
    return stored ? *stored : fallback;
}

float SqliteStore::getFloat(std::string_view key, float fallback) const {
    const auto value = read(key);
    const auto* stored = value ? std::get_if<float>(&*value) : nullptr;
    return stored ? *stored : fallback;
}

std::string SqliteStore::getString(std::string_view key, std::string_view fallback) const {
    auto value = read(key);
    auto* stored = value ? std::get_if<std::string>(&*value) : nullptr;
    return stored ? std::move(*stored) : std::string(fallback);
}

bool SqliteStore::setInt(std::string_view key, std::int32_t value) { return write(key, value); }

bool SqliteStore::setFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL; a cash balance that is not a number is a fault upstream.
    if (std::isnan(value)) {
        log::error("store: refused to write \"{}\": the value is not a number", key);
        return false;
    }
    return write(key, value);
}

bool SqliteStore::setString(std::string_view key, std::string_view value) {
    return write(key, std::string(value));
}

bool SqliteStore::hasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = statements_->has;
    StatementUse use(stmt);
    int rc = bindKey(stmt, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log::error("store: cannot look up \"{}\": {}", key, sqlite3_errmsg(db_));
    return rc == SQLITE_ROW;
}

bool SqliteStore::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = statements_->remove;
    StatementUse use(stmt);
    int rc = bindKey(stmt, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        log::error("store: cannot delete \"{}\": {}", key, sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::vector<Store::Entry> SqliteStore::entries() const {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = statements_->all;
    StatementUse use(stmt);
    std::vector<Entry> result;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = columnText(stmt, 0);
        if (auto value = rowValue(stmt, 1, 2))
            result.push_back({std::move(key), std::move(*value)});
        else
            log::error("store: \"{}\" holds a value the store did not write", key);
    }
    if (rc != SQLITE_DONE) log::error("store: cannot list the keys: {}", sqlite3_errmsg(db_));
    return result;
}

const std::string& SqliteStore::path() const { return path_; }

}  // namespace platform
