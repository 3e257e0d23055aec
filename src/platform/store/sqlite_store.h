#pragma once
// The store on an SQLite file: one table of type-tagged values, every write its own
// committed transaction.

#include "platform/store/store.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore final : public Store {
public:
    // Opens or creates the store at path (":memory:" for one that lives in this process).
    // A file that is not a store is set aside with a logged error and a fresh store takes
    // its place; when nothing can be opened there, the store lives in memory for this run.
    static std::unique_ptr<SqliteStore> open(const std::string& path);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = "") const override;

    bool setInt(std::string_view key, std::int32_t value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) const override;
    // True when the key is gone afterwards (also when it was never there).
    bool deleteKey(std::string_view key) override;
    std::vector<Entry> entries() const override;
    const std::string& path() const override;

private:
    struct Statements;

    SqliteStore(sqlite3* db, std::string path, std::unique_ptr<Statements> statements);

    std::optional<Value> read(std::string_view key) const;
    bool write(std::string_view key, const Value& value);

    sqlite3* db_;
    std::string path_;
    std::unique_ptr<Statements> statements_;
    mutable std::mutex mutex_;
};

}  // namespace platform
