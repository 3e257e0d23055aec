#pragma once
// Rich text: a label's text cut into runs of one style each. The tags <b>, <i>,
// <color=NAME|#RRGGBB|#RRGGBBAA> and <size=N> open a style until their closer (</b>,
// </i>, </color>, </size>); anything else that starts with '<' is text, as the label's
// plainText() has it. A colour or size that cannot be read keeps the one before it.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    glm::vec4 color{1, 1, 1, 1};
    float size = 14;  // pixels from one line's baseline to the next, before spacing
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;  // UTF-8
    TextStyle style;
};

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base, bool richText = true);

// A colour by name ("red", "white", "orange", …) or by hex digits after '#'.
std::optional<glm::vec4> parseColorValue(std::string_view value);

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace platform
