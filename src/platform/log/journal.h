#pragma once
// The journal: one line for each thing a player would see or hear and each thing that
// leaves the device ("sound Duck", "scene loaded 2", "quit"). Tests and scenario scripts
// assert on it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Journal {
public:
    static void record(std::string line);

    static std::vector<std::string> lines();
    // Lines containing the text.
    static std::size_t count(std::string_view text);
    static void clear();

    // One listener (the debug overlay, the runner's echo); empty to remove.
    static void onRecord(std::function<void(const std::string&)> listener);
};

}  // namespace platform
