/*
 * Turns script words into typed values for the command parsers, throwing ScriptSyntaxError with
 * the offending text when a word does not fit. The words true and false must be unquoted.
 */
#include "app/scenario/command_words.h"

#include "app/scenario/script_error.h"
#include "app/scenario/value.h"

#include <fmt/format.h>

#include <limits>

namespace app {

void needWords(Args args, std::size_t min, std::size_t max, std::string_view what) {
    if (args.size() < min) throw ScriptSyntaxError("missing " + std::string(what));
    // args[max] is the first word too many: with max 2 and three words, the message names the
    // third.
    if (args.size() > max)
        throw ScriptSyntaxError("unexpected '" + tokenSource(args[max]) + "' after the " + std::string(what));
}

Target objectWord(const Token& token) {
    Target target = parseTarget(token.text);
    if (target.kind != Target::Kind::Object)
        throw ScriptSyntaxError("expected an object path like @/Canvas/HUD, found '" + token.text + "'");
    return target;
}

MemberTarget componentMemberWord(const Token& token) {
    MemberTarget member = parseMemberTarget(token.text);
    // The text may parse as a member and still name an object, which has no fields of its own
    // here.
    if (!member.target.isComponent())
        throw ScriptSyntaxError("fields belong to components: expected @/Path:Type.field or @*Type.field, found '" +
                                token.text + "'");
    return member;
}

bool boolWord(const Token& token, std::string_view what) {
    if (!token.quoted && token.text == "true") return true;
    if (!token.quoted && token.text == "false") return false;
    throw ScriptSyntaxError("expected true or false for " + std::string(what) + ", found '" + tokenSource(token) + "'");
}

int wholeWord(const Token& token, const char* what, long long min) {
    // Read as long long so that 2147483648 is refused by the range test instead of being cut down
    // by the cast. The caller's min must itself fit an int.
    const long long value = parseWholeNumber(token, what);
    if (value < min || value > std::numeric_limits<int>::max())
        throw ScriptSyntaxError(fmt::format("bad number '{}' for {} (from {} to {})", token.text, what, min,
                                            std::numeric_limits<int>::max()));
    return static_cast<int>(value);
}

double nonNegativeWord(const Token& token, const char* what) {
    const double value = parseNumber(token, what);
    if (value < 0) throw ScriptSyntaxError("bad number '" + token.text + "' for " + what + " (it cannot be negative)");
    return value;
}

std::string textWord(const Token& token) {
    // A quoted empty text is a real value, such as clearing a field; an unquoted one means nothing
    // was written.
    if (!token.quoted && token.text.empty()) throw ScriptSyntaxError("missing text");
    return token.text;
}

}  // namespace app
