#pragma once
// TypingRun: how a dialogue text is typed, one visible character at a time. Each step
// gives the next piece to append to the label: a character wrapped in the tag pair that is
// open around it, so that a half-typed label is always well-formed rich text. Tags cost no
// step of their own.
//
//   "Go <b>now</b>!"  ->  "G", "o", " ", "<b>n</b>", "<b>o</b>", "<b>w</b>", "!"
//
// A text the run cannot wrap — tags nested in tags, or a "<" that no ">" follows — is typed
// from there on as plain characters, tags and all. A character is one UTF-8 sequence.

#include <optional>
#include <string>

namespace game::missions {

class TypingRun {
public:
    explicit TypingRun(std::string text) : text_(std::move(text)) {}

    // The next piece to append, or nothing when the text is typed out.
    std::optional<std::string> next();

    const std::string& text() const { return text_; }
    const std::string& startTag() const { return startTag_; }
    const std::string& endTag() const { return endTag_; }
    std::size_t position() const { return i_; }

private:
    std::size_t characterLength(std::size_t at) const;
    // Opens the tag at i_ and finds the tag that closes it; false when they cannot wrap.
    bool openTag();

    std::string text_;
    std::string startTag_;
    std::string endTag_;
    std::size_t i_ = 0;
    bool plain_ = false;  // the rest is typed as it stands
};

}  // namespace game::missions
