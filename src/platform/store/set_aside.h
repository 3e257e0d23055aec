#pragma once
// Setting aside a database file the game cannot use, so that nothing a player had is lost:
// it and its -wal/-shm companions move to <path>.corrupt-<unix-time>[-n], never over an
// earlier one.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The new name of the file, or nothing (with a logged error naming the owner) when it
// could not be moved.
std::optional<std::string> setAsideDatabase(const std::string& path, std::string_view owner);

}  // namespace platform
