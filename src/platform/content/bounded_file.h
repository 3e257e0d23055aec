#pragma once
// Reading a whole file given from outside (content, scenario scripts) without trusting it:
// only a regular file, and no more than a cap, so a device or a folder fails at once.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The file's bytes, or nothing with why they cannot be read ("not a regular file", ...).
std::optional<std::string> readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                           std::string& why);

}  // namespace platform
