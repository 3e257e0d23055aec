/*
 * Cuts a script line into tokens and writes tokens back as script text. splitLine looks at the
 * first character of each word to choose between quoted text, a bracketed value and a plain word;
 * each reader returns the index just past what it took, and scanning resumes there. Quoted text
 * has its escapes resolved, while a bracketed value is kept exactly as written for a JSON parser
 * to read later.
 */
#include "app/scenario/tokens.h"

#include "app/scenario/script_error.h"

namespace app {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads "quoted text" starting at the opening quote; returns the index after the closing one.
std::size_t readQuoted(std::string_view line, std::size_t at, std::string& out) {
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') return i + 1;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, so it falls through to the
        // unclosed-quote error.
        if (i + 1 >= line.size()) break;
        const char escaped = line[++i];
        if (escaped == 'n') out += '\n';
        else if (escaped == '"' || escaped == '\\') out += escaped;
        else
            throw ScriptSyntaxError(std::string("unknown escape \\") + escaped +
                                    " in quoted text (only \\\", \\\\ and \\n)");
    }
    throw ScriptSyntaxError("quoted text is not closed");
}

// Reads a JSON list or object starting at its opening bracket, up to the matching close.
std::size_t readBracketed(std::string_view line, std::size_t at, std::string& out) {
    // One depth serves both kinds of bracket, so "[1, 2}" ends here as a token and is refused when
    // parseValue reads it as JSON.
    int depth = 0;
    bool inQuotes = false;
    for (std::size_t i = at; i < line.size(); ++i) {
        const char c = line[i];
        // Brackets inside a JSON string do not count: ["a]"] closes at its last character. The
        // character after a backslash is skipped so that an escaped quote does not end the string.
        if (inQuotes) {
            if (c == '\\') ++i;
            else if (c == '"') inQuotes = false;
            continue;
        }
        if (c == '"') inQuotes = true;
        else if (c == '[' || c == '{') ++depth;
        else if (c == ']' || c == '}') {
            if (--depth == 0) {
                out = std::string(line.substr(at, i + 1 - at));
                return i + 1;
            }
        }
    }
    throw ScriptSyntaxError(std::string("the ") + (line[at] == '[' ? "list" : "object") + " is not closed");
}

}  // namespace

std::vector<Token> splitLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word begins, so "Door#2" keeps its '#'.
        if (line[i] == '#') break;
        Token token;
        std::size_t end = i;
        if (line[i] == '"') {
            token.quoted = true;
            end = readQuoted(line, i, token.text);
        } else if (line[i] == '[' || line[i] == '{') {
            end = readBracketed(line, i, token.text);
        } else {
            while (end < line.size() && !isSpace(line[end])) {
                if (line[end] == '"') throw ScriptSyntaxError("a quote inside a word; quoted text stands on its own");
                ++end;
            }
            token.text = std::string(line.substr(i, end - i));
        }
        // Catches text glued to a closing quote or bracket, such as "a"b. A plain word has already
        // run up to a space or the end of the line.
        if (end < line.size() && !isSpace(line[end]))
            throw ScriptSyntaxError("'" + std::string(line.substr(i, end - i)) + "' must be followed by a space");
        tokens.push_back(std::move(token));
        i = end;
    }
    return tokens;
}

std::string tokenSource(const Token& token) {
    if (!token.quoted) return token.text;
    std::string text = "\"";
    // Undoes readQuoted: the characters escaped here are the ones it accepts after a backslash, so
    // splitting the result gives the same text again.
    for (char c : token.text) {
        if (c == '\n') {
            text += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + "\"";
}

}  // namespace app
