/*
 * Turns styled text into positioned glyphs in three passes: measure each character, fill lines
 * word by word, then place the lines from the top down. The widths and sizes gathered per line in
 * the second pass decide the alignment and baselines in the third, so nothing can be placed until
 * all lines are known. Empty text still yields one line, with no glyphs but a height.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

namespace platform {
namespace {

struct Glyph {
    char32_t codepoint;
    // Points into the caller's runs, so it holds only during the call; placed glyphs get a copy.
    const TextStyle* style;
    float advance;
};

struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    float size = 0;  // the largest size on the line
};

int column(ui::TextAlignment a) { return static_cast<int>(a) % 3; }
int row(ui::TextAlignment a) { return static_cast<int>(a) / 3; }

}  // namespace

TextLayout layoutText(const std::vector<TextRun>& runs, const ui::Rect& box, ui::TextAlignment alignment,
                      const FontMetrics& metrics, bool wrap) {
    // The text as one list of measured glyphs, '\n' kept as a break.
    std::vector<std::u32string> decoded;
    std::vector<Glyph> all;
    for (const TextRun& run : runs) {
        decoded.push_back(decodeUtf8(run.text));
        for (char32_t c : decoded.back())
            all.push_back({c, &run.style, c == U'\n' ? 0 : metrics.advance(c, run.style)});
    }

    std::vector<Line> lines(1);
    // Trailing spaces must not count towards the width, or centred and right-aligned lines would
    // sit too far left.
    auto finish = [&](Line& line) {
        while (!line.glyphs.empty() && line.glyphs.back().codepoint == U' ') {
            line.width -= line.glyphs.back().advance;
            line.glyphs.pop_back();
        }
    };
    float fallbackSize = runs.empty() ? 14 : runs.front().style.size;
    for (std::size_t i = 0; i < all.size();) {
        const Glyph& g = all[i];
        if (g.codepoint == U'\n') {
            finish(lines.back());
            // A blank line has no glyph to size it, so it takes the size of its line break.
            if (lines.back().size == 0) lines.back().size = g.style->size;
            lines.emplace_back();
            ++i;
            continue;
        }
        // The next word (with the spaces before it).
        std::size_t end = i;
        float wordWidth = 0;
        while (end < all.size() && all[end].codepoint == U' ') wordWidth += all[end++].advance;
        while (end < all.size() && all[end].codepoint != U' ' && all[end].codepoint != U'\n') wordWidth += all[end++].advance;
        Line* line = &lines.back();
        if (wrap && !line->glyphs.empty() && line->width + wordWidth > box.width + 0.01f) {
            finish(*line);
            lines.emplace_back();
            line = &lines.back();
            while (i < end && all[i].codepoint == U' ') ++i;  // a wrapped line starts at its word
        }
        // True only when the word opens its line. In a box 50 wide, a word of twelve glyphs of 10
        // each then breaks into 5, 5 and 2.
        const bool alone = line->glyphs.empty();
        for (; i < end; ++i) {
            // A word wider than the whole box breaks where it must.
            if (wrap && alone && !line->glyphs.empty() && line->width + all[i].advance > box.width + 0.01f) {
                lines.emplace_back();
                line = &lines.back();
            }
            line->glyphs.push_back(all[i]);
            line->width += all[i].advance;
            line->size = std::max(line->size, all[i].style->size);
        }
    }
    finish(lines.back());

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    float total = 0;
    for (Line& line : lines) {
        if (line.size == 0) line.size = fallbackSize;
        total += line.size * kLineSpacing;
        layout.width = std::max(layout.width, line.width);
    }
    layout.height = total;

    float top = box.y + box.height;  // the first line's top
    // A block taller than the box runs out below it when top-aligned, at both ends when centred
    // and above it when bottom-aligned.
    if (row(alignment) == 1) top = box.y + box.height * 0.5f + total * 0.5f;
    else if (row(alignment) == 2) top = box.y + total;
    for (const Line& line : lines) {
        // At size 20 the height is 23; with an ascent of 15 and a descent of 5, the spare 3 splits
        // evenly and the baseline lies 16.5 below the top.
        const float lineHeight = line.size * kLineSpacing;
        // The line's glyphs sit centred in its height.
        const float baseline = top - (lineHeight - (metrics.ascent(line.size) + metrics.descent(line.size))) * 0.5f -
                               metrics.ascent(line.size);
        float x = box.x;
        if (column(alignment) == 1) x = box.x + (box.width - line.width) * 0.5f;
        else if (column(alignment) == 2) x = box.x + box.width - line.width;
        for (const Glyph& g : line.glyphs) {
            if (g.codepoint != U' ') layout.glyphs.push_back({g.codepoint, {x, baseline}, *g.style});
            x += g.advance;
        }
        top -= lineHeight;
    }
    return layout;
}

}  // namespace platform
