/*
 * Translates between Key values and their names through one table, built on first use and indexed
 * by the enumeration's value. Both directions read that table, so a new key needs an entry there.
 */
#include "platform/input/key_names.h"

#include <array>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

// One name per key, in the order of the Key enumeration.
const std::array<std::string, kKeys>& names() {
    static const std::array<std::string, kKeys> table = [] {
        std::array<std::string, kKeys> t;
        t[static_cast<std::size_t>(Key::Unknown)] = "Unknown";
        // Relies on A to Z being consecutive in Key, as the digits and F1 to F12 below must be:
        // offset 22 gives "W", and offset 10 from F1 gives "F11".
        for (int i = 0; i < 26; ++i) t[static_cast<std::size_t>(Key::A) + i] = std::string(1, char('A' + i));
        for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(Key::Digit0) + i] = std::string(1, char('0' + i));
        for (int i = 0; i < 12; ++i) t[static_cast<std::size_t>(Key::F1) + i] = "F" + std::to_string(i + 1);
        const std::pair<Key, const char*> named[] = {
            {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Left, "Left"}, {Key::Right, "Right"},
            {Key::Space, "Space"}, {Key::Enter, "Enter"}, {Key::Escape, "Escape"}, {Key::Tab, "Tab"},
            {Key::Backspace, "Backspace"}, {Key::LeftShift, "LeftShift"}, {Key::RightShift, "RightShift"},
            {Key::LeftControl, "LeftControl"}, {Key::RightControl, "RightControl"}, {Key::LeftAlt, "LeftAlt"},
            {Key::RightAlt, "RightAlt"},
        };
        for (const auto& [key, name] : named) t[static_cast<std::size_t>(key)] = name;
        return t;
    }();
    return table;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only the letters A to Z, independent of the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

Key keyFromName(std::string_view name) {
    const auto& table = names();
    // Starts past Unknown, which is the fallback anyway. An empty name matches nothing, since each
    // key has a name.
    for (std::size_t i = 1; i < kKeys; ++i)
        if (sameIgnoringCase(table[i], name)) return static_cast<Key>(i);
    return Key::Unknown;
}

std::string_view keyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // The view points into the static table, so it stays valid after the call.
    return i < kKeys ? std::string_view(names()[i]) : std::string_view("Unknown");
}

}  // namespace platform
