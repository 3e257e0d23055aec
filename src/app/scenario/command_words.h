#pragma once
// Checking the words of a scenario line: how many there are, and what each must be. Each
// throws ScriptSyntaxError, so a malformed line is reported before anything runs.

#include "app/scenario/target.h"
#include "app/scenario/tokens.h"

#include <span>
#include <string>
#include <string_view>

namespace app {

using Args = std::span<const Token>;

void needWords(Args args, std::size_t min, std::size_t max, std::string_view what);
inline const Token& word(Args args, std::size_t index) { return args[index]; }

Target objectWord(const Token& token);
MemberTarget componentMemberWord(const Token& token);
bool boolWord(const Token& token, std::string_view what);
int wholeWord(const Token& token, const char* what, long long min);
double nonNegativeWord(const Token& token, const char* what);
// Text for log and journal checks: "quoted text", or a single word.
std::string textWord(const Token& token);

}  // namespace app
