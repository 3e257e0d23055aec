/*
 * Turns rich text into plain text in one pass: at each '<' it asks whether a known style tag
 * starts there, skips it if so, and otherwise copies the character.
 */
#include "platform/ui/text.h"

#include <array>

namespace platform::ui {
namespace {

// The length of the style tag that starts text, or 0 when it does not start with one.
std::size_t styleTagLength(std::string_view text) {
    static constexpr std::array<std::string_view, 6> plain = {"<b>", "<i>", "</b>", "</i>", "</color>", "</size>"};
    for (std::string_view tag : plain)
        if (text.starts_with(tag)) return tag.size();
    static constexpr std::array<std::string_view, 2> valued = {"<color=", "<size="};
    for (std::string_view opening : valued)
        if (text.starts_with(opening)) {
            // A valued tag needs a '>' after at least one character, with no '<' between.
            // "<color=red>" closes at index 10, so its length is 11; "<color=>" stays as text.
            const std::size_t close = text.find('>', opening.size());
            if (close != std::string_view::npos && close > opening.size() &&
                text.substr(opening.size(), close - opening.size()).find('<') == std::string_view::npos)
                return close + 1;
        }
    return 0;
}

}  // namespace

std::string stripRichTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<')
            if (const std::size_t n = styleTagLength(text.substr(i))) {
                // Tags are judged one by one, so a closer without its opener is removed too.
                i += n;
                continue;
            }
        plain += text[i++];
    }
    return plain;
}

std::string Text::plainText() const { return richText ? stripRichTags(text_) : text_; }

}  // namespace platform::ui
