/*
 * Converts script tokens to JSON values, compares expected values with found ones and prints
 * values for messages. parseValue picks the type from how the word is written, and quoting decides
 * first, so "5" in quotes is text and a bare 5 is a number. valuesMatch walks lists and objects
 * down to their leaves and allows a small difference between numbers when at least one is not
 * whole.
 */
#include "app/scenario/value.h"

#include "app/scenario/script_error.h"

#include "platform/content/codec.h"
#include "platform/content/json_text.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// An absolute difference, not scaled to the size of the numbers: 0.3 matches 0.30005 but not
// 0.3002.
constexpr double kNumberTolerance = 1e-4;

bool looksNumeric(const std::string& text) {
    if (text.empty()) return false;
    const char c = text[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// from_chars does not accept a leading '+', so it is stepped over. Requiring ptr to reach the end
// refuses "12abc", which would otherwise read as 12.
bool readWhole(const std::string& text, long long& out) {
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// from_chars also reads infinities, and "-inf" gets past looksNumeric because of its sign, so the
// result must be finite as well.
bool readReal(const std::string& text, double& out) {
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool numbersMatch(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number_integer() && b.is_number_integer()) {
        // Compare signed and unsigned wholes without overflowing either.
        if (a.is_number_unsigned() || b.is_number_unsigned())
            return a.dump() == b.dump();
        return a.get<std::int64_t>() == b.get<std::int64_t>();
    }
    return std::fabs(a.get<double>() - b.get<double>()) <= kNumberTolerance;
}

}  // namespace

nlohmann::json parseValue(const Token& token) {
    const std::string& text = token.text;
    if (token.quoted) return text;
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return nullptr;
    if (!text.empty() && (text[0] == '[' || text[0] == '{')) {
        platform::JsonTextError error;
        if (auto value = platform::parseJsonText(text, error)) return std::move(*value);
        // A syntax error shows the value itself, cut to 57 characters and "..." when longer than
        // 60. Other messages from the parser are passed on as they are.
        if (error.message == "not valid JSON")
            throw ScriptSyntaxError("bad value " + (text.size() > 60 ? text.substr(0, 57) + "..." : text) +
                                    " (not a JSON list or object)");
        throw ScriptSyntaxError("bad value: " + error.message);
    }
    // Only the form is checked here. The reference stays a string, so whether the object exists is
    // not known until something resolves it.
    if (text.rfind("@", 0) == 0) {
        platform::RefText ref;
        if (!platform::parseRefText(text, ref) ||
            (!ref.anywhere && (ref.objectPath.find("//") != std::string::npos || ref.objectPath.back() == '/')))
            throw ScriptSyntaxError("bad reference '" + text + "' (expected @/Path or @/Path:Type)");
        return text;
    }
    if (looksNumeric(text)) {
        // Whole numbers are tried first so that they stay exact. "3" becomes an integer and "3.0"
        // a real; "1e3" stops readWhole at the 'e' and becomes 1000.0, and a whole number too
        // large for long long falls through to a real too.
        long long whole = 0;
        if (readWhole(text, whole)) return whole;
        double real = 0;
        if (readReal(text, real)) return real;
        throw ScriptSyntaxError("bad number '" + text + "' (a number lies within ±1.7e308)");
    }
    throw ScriptSyntaxError("bad value '" + text + "' (text goes in quotes: \"" + text + "\")");
}

bool valuesMatch(const nlohmann::json& expected, const nlohmann::json& found) {
    // Comes before the type comparison because 1 and 1.0 have different JSON types and should
    // still match.
    if (expected.is_number() || found.is_number())
        return expected.is_number() && found.is_number() && numbersMatch(expected, found);
    if (expected.type() != found.type()) return false;
    if (expected.is_array()) {
        if (expected.size() != found.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!valuesMatch(expected[i], found[i])) return false;
        return true;
    }
    if (expected.is_object()) {
        // With equal sizes, finding each expected key is enough to show that neither side has an
        // extra one.
        if (expected.size() != found.size()) return false;
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (!found.contains(it.key()) || !valuesMatch(it.value(), found[it.key()])) return false;
        return true;
    }
    return expected == found;
}

std::string describeValue(const nlohmann::json& value) {
    if (value.is_number_float()) {
        // Floats read back from single-precision fields print as the script wrote them.
        const double v = value.get<double>();
        if (v == 0) return "0";  // a negative zero too: -0 only puzzles a reader
        char buffer[32];
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v));
        // The short form is used only if the double is exactly a float. A float field set to 0.1
        // reads back as 0.10000000149011612 and prints as 0.1; a double that needs more precision
        // goes on to dump().
        if (ec == std::errc() && double(static_cast<float>(v)) == v) return std::string(buffer, ptr);
    }
    if (value.is_array()) {
        std::string text = "[";
        // Goes through describeValue again so that floats in a list are shortened too. Objects are
        // left to dump().
        for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + describeValue(value[i]);
        return text + "]";
    }
    return value.dump();
}

double parseNumber(const Token& token, const char* what) {
    double value = 0;
    if (token.quoted || !looksNumeric(token.text) || !readReal(token.text, value))
        throw ScriptSyntaxError(std::string("bad number '") + token.text + "' for " + what);
    return value;
}

// Stricter than parseValue: "2.5" and numbers too large for long long are refused here, with no
// fallback to a real.
long long parseWholeNumber(const Token& token, const char* what) {
    long long value = 0;
    if (token.quoted || !looksNumeric(token.text) || !readWhole(token.text, value))
        throw ScriptSyntaxError(std::string("bad number '") + token.text + "' for " + what + " (a whole number)");
    return value;
}

}  // namespace app
