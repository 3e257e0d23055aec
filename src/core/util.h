#pragma once
// Util: the game's typed view of its stored progress and settings, and a few process-wide
// fields. Each property reads and writes the current store at once; nothing is cached.
//
//     float cash = Util::totalCash;
//     Util::totalCash = cash + 10;
//     if (Util::sound) ...
//     Util::productType = 1; Util::itemNumber = 3; Util::isBuyedProduct = true;

#include "platform/store/store.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

struct Products;

// A property's key: a fixed text, or one built from Util's cursor on every use.
class StoredKey {
public:
    constexpr StoredKey(const char* text) : text_(text) {}
    constexpr StoredKey(std::string (*build)()) : build_(build) {}

    std::string text() const { return build_ ? build_() : std::string(text_); }

private:
    const char* text_ = nullptr;
    std::string (*build_)() = nullptr;
};

// How a value of the game is kept in the store.
namespace encoding {

struct Int {
    using Value = int;
    static Value read(const platform::Store& store, const std::string& key, Value fallback);
    static void write(platform::Store& store, const std::string& key, Value value);
};

struct Float {
    using Value = float;
    static Value read(const platform::Store& store, const std::string& key, Value fallback);
    static void write(platform::Store& store, const std::string& key, Value value);
};

// "On" / "Off"; set exactly when the text is "On". The fallback names the default text.
struct Flag {
    using Value = bool;
    static Value read(const platform::Store& store, const std::string& key, Value fallback);
    static void write(platform::Store& store, const std::string& key, Value value);
};

// Read as a flag, written the other way round: true stores "Off", false stores "On".
struct InvertedFlag {
    using Value = bool;
    static Value read(const platform::Store& store, const std::string& key, Value fallback);
    static void write(platform::Store& store, const std::string& key, Value value);
};

// "true" / "false"; owned exactly when the text is "true".
struct Ownership {
    using Value = bool;
    static Value read(const platform::Store& store, const std::string& key, Value fallback);
    static void write(platform::Store& store, const std::string& key, Value value);
};

}  // namespace encoding

// The current store for a read or write of key, or null after logging that there is none.
platform::Store* storeFor(const StoredKey& key, bool writing);

// One stored value that reads and writes like a variable of its type.
template <class Encoding>
class StoredProperty {
public:
    using Value = typename Encoding::Value;

    constexpr StoredProperty(StoredKey key, Value fallback, void (*afterWrite)() = nullptr)
        : key_(key), fallback_(fallback), afterWrite_(afterWrite) {}
    // A property is not a value to keep: copy what it reads instead.
    StoredProperty(const StoredProperty&) = delete;

    Value get() const {
        const platform::Store* store = storeFor(key_, false);
        return store ? Encoding::read(*store, key_.text(), fallback_) : fallback_;
    }

    void set(Value value) const {
        platform::Store* store = storeFor(key_, true);
        if (store == nullptr) return;
        Encoding::write(*store, key_.text(), value);
        if (afterWrite_) afterWrite_();
    }

    operator Value() const { return get(); }
    StoredProperty& operator=(Value value) {
        set(value);
        return *this;
    }
    StoredProperty& operator=(const StoredProperty& other) {
        set(other.get());
        return *this;
    }
    StoredProperty& operator+=(Value amount)
        requires(!std::is_same_v<Value, bool>)
    {
        set(get() + amount);
        return *this;
    }
    StoredProperty& operator-=(Value amount)
        requires(!std::is_same_v<Value, bool>)
    {
        set(get() - amount);
        return *this;
    }

private:
    StoredKey key_;
    Value fallback_;
    void (*afterWrite_)();
};

class Util {
private:
    // "SelectedModel" + productType, and "IsBuyedProduct" + productType + itemNumber.
    static std::string selectedModelKey();
    static std::string buyedProductKey();
    // Asks the sound manager to apply the music setting again.
    static void musicWritten();

public:
    static inline constinit StoredProperty<encoding::Float> totalCash{"totalCash", 20.0f};
    static inline constinit StoredProperty<encoding::Int> currentLevel{"currentLevel", 0};
    static inline constinit StoredProperty<encoding::Int> itemPercentage{"itemPercentage", 0};
    static inline constinit StoredProperty<encoding::Flag> IsChangeHeapen{"IsChangeHeapen", false};
    static inline constinit StoredProperty<encoding::Flag> IsTrailEffect{"IsTrailEffect", false};
    static inline constinit StoredProperty<encoding::InvertedFlag> music{"Music", true,
                                                                         &musicWritten};
    static inline constinit StoredProperty<encoding::Flag> sound{"Sound", true};
    static inline constinit StoredProperty<encoding::Flag> vibration{"vibration", true};
    static inline constinit StoredProperty<encoding::Int> selectedModel{&selectedModelKey, 0};
    static inline constinit StoredProperty<encoding::Ownership> isBuyedProduct{&buyedProductKey,
                                                                               false};

    // The same stored value as selectedModel, reached through an instance.
    StoredProperty<encoding::Int> totalitem{&selectedModelKey, 0};

    // Process-wide, not stored.
    static inline std::vector<std::shared_ptr<Products>> shopItemsUnlockAtLevelComplete;
    static inline std::shared_ptr<Products> CurrentItem;
    static inline int totalItemsUnlockOfLevelComplete = 0;
    static inline bool IsLevelComplete = false;
    // The cursor that selectedModel and isBuyedProduct address: 0 characters, 1 weapons.
    static inline int productType = 0;
    static inline int itemNumber = 0;
};

}  // namespace game
