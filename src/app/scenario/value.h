#pragma once
// Values in a scenario: true/false, numbers, "quoted text", @/Path references (held as
// their text, as scene files hold them), null, and JSON lists or objects for vectors and
// records. They are held as JSON, the form the registry reads and writes fields in.

#include "app/scenario/tokens.h"

#include <nlohmann/json.hpp>

#include <string>

namespace app {

// Throws ScriptSyntaxError for a bad number or a word that is not a value.
nlohmann::json parseValue(const Token& token);

// Numbers compare as numbers (within 1e-4 unless both are whole), booleans and text
// exactly, lists and objects element by element; a number never equals a boolean or text.
bool valuesMatch(const nlohmann::json& expected, const nlohmann::json& found);

// A value as a script would write it: 3, 0.5, true, "text", [1, 2, 3].
std::string describeValue(const nlohmann::json& value);

// Strict number reading for command arguments; throws ScriptSyntaxError naming what it is.
double parseNumber(const Token& token, const char* what);
long long parseWholeNumber(const Token& token, const char* what);

}  // namespace app
