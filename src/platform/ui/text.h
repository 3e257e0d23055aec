#pragma once
// Text: a label. With richText on, the tags <b> <i> <color=...> <size=...> and their
// closers style the text and are not shown; plainText() is what remains to draw or measure.

#include "platform/object/component.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace platform {
class Registry;
}

namespace platform::ui {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Component {
public:
    bool richText = true;
    int fontSize = 14;
    glm::vec4 color{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::UpperLeft;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // The text without its style tags (the text itself when richText is off).
    std::string plainText() const;

private:
    std::string text_;
};

// Removes <b> <i> <color=...> <size=...> and </b> </i> </color> </size>; any other '<' is
// text and stays.
std::string stripRichTags(std::string_view text);

}  // namespace platform::ui
