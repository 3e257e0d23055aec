#pragma once
// Reading JSON text that comes from outside the program (content files, scenario lines):
// nesting is capped, so nothing later recurses deeper than the cap, and a number too
// large for a double is an error with its position rather than an exception.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kMaxJsonDepth = 64;

struct JsonTextError {
    std::size_t byte = 0;  // where reading stopped, counted from 1
    std::string message;   // "not valid JSON", "the number 1e309 is out of range", ...
};

// The value, or nothing with error filled in.
std::optional<nlohmann::json> parseJsonText(std::string_view text, JsonTextError& error,
                                            int maxDepth = kMaxJsonDepth);

// At most maxChars of the value as JSON text, "..." when cut; never builds the whole text.
std::string describeJson(const nlohmann::json& value, std::size_t maxChars = 60);

}  // namespace platform

namespace platform {

// The first key of an object that is not among the known ones, if any.
std::optional<std::string> unknownKey(const nlohmann::json& object, std::initializer_list<std::string_view> known);

}  // namespace platform
