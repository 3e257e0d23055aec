/*
 * Translates typed game values to and from the store's ints, floats and strings, and builds the
 * keys that depend on Util's cursor. A StoredProperty first asks storeFor for the current store,
 * then calls the read or write of its encoding.
 */
#include "core/util.h"

#include "core/global_audio_player.h"
#include "platform/log/log.h"

namespace game {
namespace encoding {
namespace {

constexpr const char* kOn = "On";
constexpr const char* kOff = "Off";

}  // namespace

int Int::read(const platform::Store& store, const std::string& key, int fallback) {
    return store.getInt(key, fallback);
}

void Int::write(platform::Store& store, const std::string& key, int value) {
    store.setInt(key, value);
}

float Float::read(const platform::Store& store, const std::string& key, float fallback) {
    return store.getFloat(key, fallback);
}

void Float::write(platform::Store& store, const std::string& key, float value) {
    store.setFloat(key, value);
}

bool Flag::read(const platform::Store& store, const std::string& key, bool fallback) {
    // Any stored text other than "On" reads as false; the fallback matters only while the key has
    // no value.
    return store.getString(key, fallback ? kOn : kOff) == kOn;
}

void Flag::write(platform::Store& store, const std::string& key, bool value) {
    store.setString(key, value ? kOn : kOff);
}

bool InvertedFlag::read(const platform::Store& store, const std::string& key, bool fallback) {
    return Flag::read(store, key, fallback);
}

void InvertedFlag::write(platform::Store& store, const std::string& key, bool value) {
    // Only the write is inverted: storing true leaves "Off", which then reads as false.
    Flag::write(store, key, !value);
}

bool Ownership::read(const platform::Store& store, const std::string& key, bool fallback) {
    return store.getString(key, fallback ? "true" : "false") == "true";
}

void Ownership::write(platform::Store& store, const std::string& key, bool value) {
    store.setString(key, value ? "true" : "false");
}

}  // namespace encoding

// Logs for both directions but returns null, so the caller must use its default or drop the write.
platform::Store* storeFor(const StoredKey& key, bool writing) {
    platform::Store* store = platform::Store::current();
    if (store == nullptr) {
        if (writing)
            platform::log::error("Util: no store is open; \"{}\" is not written", key.text());
        else
            platform::log::error("Util: no store is open; \"{}\" reads its default", key.text());
    }
    return store;
}

std::string Util::selectedModelKey() { return "SelectedModel" + std::to_string(productType); }

std::string Util::buyedProductKey() {
    // The numbers are joined without a separator: type 1 and item 3 give "IsBuyedProduct13".
    return "IsBuyedProduct" + std::to_string(productType) + std::to_string(itemNumber);
}

// Runs after the store write, so MusicOnOff reads the new setting.
void Util::musicWritten() { GlobalAudioPlayer::MusicOnOff(); }

}  // namespace game
