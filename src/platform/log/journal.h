#pragma once
// The journal: one line for each thing a player would see or hear and each thing that
// leaves the device ("sound Duck", "scene loaded 2", "quit"). Tests and scenario scripts
// assert on it. It keeps the newest kCapacity lines, so a long session stays small.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Journal {
public:
    static constexpr std::size_t kCapacity = 16384;

    static void record(std::string line);

    // The lines still held, oldest first.
    static std::vector<std::string> lines();
    // How many lines were recorded since the last clear(): a mark for linesSince().
    static std::uint64_t recorded();
    // The lines recorded from the mark on; false when some of them were already dropped.
    static bool linesSince(std::uint64_t mark, std::vector<std::string>& out);
    // Lines containing the text.
    static std::size_t count(std::string_view text);
    static void clear();

    // One listener (the debug overlay, the runner's echo); empty to remove.
    static void onRecord(std::function<void(const std::string&)> listener);
};

}  // namespace platform
