// Text layout with a fixed-width font: words wrap at the box's width, line breaks start
// lines, an over-long word breaks where it must, and the nine alignments place the lines.

#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ui::Rect;
using Align = platform::ui::TextAlignment;

// Every glyph is half its size wide; ascent 0.8, descent 0.2 of the size.
class FixedWidth final : public platform::FontMetrics {
public:
    float advance(char32_t, const platform::TextStyle& s) const override { return s.size * 0.5f; }
    float ascent(float size) const override { return size * 0.8f; }
    float descent(float size) const override { return size * 0.2f; }
};

platform::TextLayout lay(const std::string& text, Rect box, Align align = Align::UpperLeft, float size = 10,
                         bool wrap = true) {
    platform::TextStyle style;
    style.size = size;
    return platform::layoutText(platform::parseRichText(text, style), box, align, FixedWidth(), wrap);
}

std::string lineOf(const platform::TextLayout& layout, float baseline) {
    std::string s;
    for (const auto& g : layout.glyphs)
        if (std::abs(g.pen.y - baseline) < 0.01f) s += static_cast<char>(g.codepoint);
    return s;
}

TEST(TextLayoutTest, WordsWrapAtTheWidthAndBreaksStartLines) {
    // 10 glyphs of 5 px fit a 50 px box.
    const auto layout = lay("the wolf runs far\nhome", {0, 0, 50, 100});
    ASSERT_EQ(layout.lineCount, 3);
    const float first = layout.glyphs.front().pen.y;
    const float step = 10 * platform::kLineSpacing;
    EXPECT_EQ(lineOf(layout, first), "thewolf") << "'the wolf ' fits; 'runs' does not";
    EXPECT_EQ(lineOf(layout, first - step), "runsfar");
    EXPECT_EQ(lineOf(layout, first - 2 * step), "home");
    EXPECT_FLOAT_EQ(layout.glyphs.front().pen.x, 0);
    EXPECT_FLOAT_EQ(layout.width, 40);  // "runs far" is 8 glyphs
    EXPECT_FLOAT_EQ(layout.height, 3 * step);
}

TEST(TextLayoutTest, AnOverlongWordBreaksAndUnwrappedTextStaysOnOneLine) {
    const auto broken = lay("aaaaaaaaaaaa", {0, 0, 25, 100});  // 5 glyphs a line
    EXPECT_EQ(broken.lineCount, 3);
    const auto single = lay("the wolf runs far", {0, 0, 20, 100}, Align::UpperLeft, 10, false);
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_FLOAT_EQ(single.width, 85);
}

TEST(TextLayoutTest, AlignmentsPlaceTheLines) {
    const Rect box{100, 200, 60, 40};
    struct Case {
        Align align;
        float x;         // the first glyph's pen
        float lineTop;   // the top of the line
    };
    const float h = 10 * platform::kLineSpacing;
    const Case cases[] = {
        {Align::UpperLeft, 100, 240},          {Align::UpperCenter, 120, 240},
        {Align::UpperRight, 140, 240},         {Align::MiddleLeft, 100, 220 + h / 2},
        {Align::MiddleCenter, 120, 220 + h / 2}, {Align::LowerRight, 140, 200 + h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        const auto layout = lay("four", box, c.align);  // 20 px wide
        ASSERT_EQ(layout.glyphs.size(), 4u);
        EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, c.x);
        // The glyphs sit centred in the line: the baseline is ascent plus half the spacing down.
        EXPECT_NEAR(layout.glyphs[0].pen.y, c.lineTop - (h - 10) / 2 - 8, 1e-4f);
    }
}

TEST(TextLayoutTest, StylesKeepTheirSizesAndALineTakesItsLargest) {
    const auto layout = lay("a<size=20>b</size>\nc", {0, 0, 100, 100});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].style.size, 20);
    EXPECT_FLOAT_EQ(layout.glyphs[1].pen.x, 5) << "after one 10 px glyph";
    EXPECT_FLOAT_EQ(layout.height, 20 * platform::kLineSpacing + 10 * platform::kLineSpacing);
    EXPECT_TRUE(lay("", {0, 0, 10, 10}).glyphs.empty());
}

}  // namespace
