#pragma once
// The persistent key-value store: string keys with 32-bit integer, 32-bit float or string
// values in one SQLite table. Every write is committed at once; a read names its default,
// which it yields for an absent key or for a key stored with another type.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Store {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Opens or creates the store at path (":memory:" keeps it in this process only).
    // A file that is corrupt or is not a store is renamed aside, untouched, with a logged
    // error, and a fresh store is opened in its place: nothing the player had is destroyed.
    // When no store can be opened at the path at all (no such folder, an I/O error, another
    // process holding it), the error is logged and this run's store lives in memory.
    static std::unique_ptr<Store> open(const std::string& path);

    // The user's data folder: $XDG_DATA_HOME/moonfang (or ~/.local/share/moonfang); it is made.
    static std::string dataFolder();
    // store.db in the data folder.
    static std::string defaultPath();

    // The store the game reads and writes; set by whoever starts the game.
    static Store* current();
    static void setCurrent(Store* store);

    virtual ~Store() = default;

    virtual std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = "") const = 0;

    // Each write is durable when it returns true; a failed write logs an error and returns false.
    virtual bool setInt(std::string_view key, std::int32_t value) = 0;
    virtual bool setFloat(std::string_view key, float value) = 0;
    virtual bool setString(std::string_view key, std::string_view value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    virtual bool deleteKey(std::string_view key) = 0;
    // Every key in key order.
    virtual std::vector<Entry> entries() const = 0;
    virtual const std::string& path() const = 0;
};

}  // namespace platform
