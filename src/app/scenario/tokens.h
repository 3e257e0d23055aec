#pragma once
// Splitting a scenario line into words: runs of non-space characters, "quoted text" with
// \", \\ and \n escapes, and JSON lists or objects ([1, 2, 3]) that may hold spaces. A '#'
// that starts a word outside quotes starts a comment that runs to the end of the line.

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Token {
    std::string text;     // without the quotes, escapes resolved
    bool quoted = false;  // written as "quoted text"
};

// Throws ScriptSyntaxError for an unclosed quote or bracket or an unknown escape.
std::vector<Token> splitLine(std::string_view line);

// A word as it would be written back into a script (quoted text quoted again).
std::string tokenSource(const Token& token);

}  // namespace app
