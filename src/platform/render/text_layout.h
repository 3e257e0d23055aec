#pragma once
// Text layout: places the glyphs of styled runs in a rectangle — words wrap at spaces to
// the rectangle's width, a line break starts a new line, and the lines are aligned as
// the label says. Lines overflow the rectangle downwards rather than being cut. Measures
// come from a FontMetrics, so layout needs no font file (tests use a fixed-width one).

#include "platform/render/rich_text.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

#include <vector>

namespace platform {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // How far the pen moves after the glyph, in pixels.
    virtual float advance(char32_t codepoint, const TextStyle& style) const = 0;
    // Above and below the baseline, in pixels, for a style's size (descent is positive).
    virtual float ascent(float size) const = 0;
    virtual float descent(float size) const = 0;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    glm::vec2 pen{0};  // where the glyph's baseline starts, +Y up
    TextStyle style;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks are not kept
    int lineCount = 0;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
};

// Lines are spaced by 1.15 times the largest size on them.
inline constexpr float kLineSpacing = 1.15f;

TextLayout layoutText(const std::vector<TextRun>& runs, const ui::Rect& box, ui::TextAlignment alignment,
                      const FontMetrics& metrics, bool wrap = true);

}  // namespace platform
