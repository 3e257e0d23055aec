/*
 * next() walks the text with i_, consuming tags silently until it can return a character. An empty
 * startTag_ means no tag is open, and plain_, once set, stays set and turns off tag handling for
 * the rest.
 */
#include "missions/typing_run.h"

namespace game::missions {

// Counts the lead byte and the continuation bytes (10xxxxxx) after it: "é" is C3 A9, so 2.
std::size_t TypingRun::characterLength(std::size_t at) const {
    std::size_t n = 1;
    while (at + n < text_.size() && (static_cast<unsigned char>(text_[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// The members change only after every check has passed, so on failure i_ still points at the "<"
// and plain typing starts with it.
bool TypingRun::openTag() {
    const std::size_t j = text_.find('>', i_);
    if (j == std::string::npos) return false;
    std::string closing;
    const std::size_t k = text_.find('<', j);
    if (k != std::string::npos) {
        const std::size_t end = text_.find('>', k);
        if (end == std::string::npos) return false;
        closing = text_.substr(k, end - k + 1);
        // The next tag must close this one; an opening tag there is a tag inside the tag.
        if (closing.rfind("</", 0) != 0) return false;
    }
    startTag_ += text_.substr(i_, j - i_ + 1);
    endTag_ += closing;
    i_ = j + 1;
    return true;
}

std::optional<std::string> TypingRun::next() {
    while (i_ < text_.size()) {
        if (plain_ || text_[i_] != '<') {
            const std::size_t n = characterLength(i_);
            std::string piece = startTag_ + text_.substr(i_, n) + endTag_;
            i_ += n;
            return piece;
        }
        if (startTag_.empty()) {
            if (!openTag()) plain_ = true;
            continue;
        }
        // The tag that closes the open one.
        const std::size_t close = text_.find('>', i_);
        // Emptying startTag_ is what marks the tag as closed for the next round.
        startTag_.clear();
        endTag_.clear();
        if (close == std::string::npos) plain_ = true;
        else i_ = close + 1;
    }
    return std::nullopt;
}

}  // namespace game::missions
