// Rich text runs: tags open and close styles, unreadable values keep the style before,
// text that only looks like a tag stays, and the runs' text is exactly the label's plain
// text.

#include "platform/render/rich_text.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::TextStyle;

// Checks how tagged text is cut into styled runs, how colour values are read and how UTF-8 bytes
// become code points. The run tests give parseRichText a string and a starting style, then look at
// the text and style that come back. Concatenating the runs lets a result be compared with
// stripRichTags wherever the cuts fall, which holds the two to the same reading of tags.
std::string joined(const std::vector<platform::TextRun>& runs) {
    std::string all;
    for (const auto& r : runs) all += r.text;
    return all;
}

TEST(RichTextRunsTest, TagsStyleTheRunsAndDisappear) {
    TextStyle base;
    base.size = 20;
    const auto runs = platform::parseRichText("Hunt <b>now</b>, <color=red><i>quietly</i></color> <size=40>!</size>", base);
    // Two closers in a row leave no empty run between them, and the lone space before the size tag
    // is a run of its own, back in the base style.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "Hunt ");
    EXPECT_EQ(runs[0].style, base);
    EXPECT_EQ(runs[1].text, "now");
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[2].text, ", ");
    EXPECT_FALSE(runs[2].style.bold);
    EXPECT_EQ(runs[3].text, "quietly");
    EXPECT_TRUE(runs[3].style.italic);
    EXPECT_EQ(runs[3].style.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(runs[4].text, " ");
    EXPECT_EQ(runs[4].style.color, base.color);
    EXPECT_EQ(runs[5].text, "!");
    EXPECT_EQ(runs[5].style.size, 40);
}

TEST(RichTextRunsTest, RunsHoldExactlyThePlainText) {
    const char* texts[] = {
        "a < b and <c> stays",
        "<b>unclosed bold",
        "</b>closer first",
        "<color=>empty value",
        "<size=big>words</size>",
        "<color=#00ff0080>half green</color>",
        "<b><b>twice</b> still bold</b>",
        "<color=<b>>odd</b>",
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(joined(platform::parseRichText(text, {})), platform::ui::stripRichTags(text));
    }
}

TEST(RichTextRunsTest, NestingAndUnreadableValues) {
    TextStyle base;
    base.size = 10;
    const auto runs = platform::parseRichText("<b><b>a</b>b</b>c<size=big>d</size><color=mauve>e</color>", base);
    // Neighbours of equal style share a run: a and b are both bold, while c, d and e all keep the
    // base style.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_TRUE(runs[0].style.bold) << "a bold inside a bold stays bold after the inner closer";
    EXPECT_EQ(runs[1].text, "cde");
    EXPECT_EQ(runs[1].style, base) << "an unreadable size or colour keeps the one before";
}

TEST(RichTextRunsTest, PlainLabelsKeepTheirTags) {
    const auto runs = platform::parseRichText("<b>x</b>", {}, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
}

TEST(RichTextRunsTest, ColourValues) {
    struct Case {
        const char* text;
        std::optional<glm::vec4> color;
    };
    const Case cases[] = {
        {"red", glm::vec4(1, 0, 0, 1)},
        {"\"white\"", glm::vec4(1, 1, 1, 1)},
        {"#ff8000", glm::vec4(1, 128 / 255.0f, 0, 1)},
        {"#00000080", glm::vec4(0, 0, 0, 128 / 255.0f)},
        {"#f00", glm::vec4(1, 0, 0, 1)},
        {"#12345", std::nullopt},
        {"#gg0000", std::nullopt},
        {"Red", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = platform::parseColorValue(c.text);
        // Fatal, because a colour read where none is expected would make the loop below
        // dereference an empty optional.
        ASSERT_EQ(color.has_value(), c.color.has_value());
        if (color) {
            for (int k = 0; k < 4; ++k) EXPECT_NEAR((*color)[k], (*c.color)[k], 1e-6f);
        }
    }
}

TEST(RichTextRunsTest, Utf8DecodesAndBrokenBytesBecomeReplacements) {
    EXPECT_EQ(platform::decodeUtf8("Loup \xC3\xA9t\xE2\x80\x99"), U"Loup \u00E9t\u2019");
    EXPECT_EQ(platform::decodeUtf8("a\xC3"), U"a\uFFFD");
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    EXPECT_EQ(platform::decodeUtf8("\xFF" "b"), U"\uFFFD" U"b");
    // E2 opens a three-byte sequence but 28 cannot continue it: E2 becomes one replacement, 28
    // stays a parenthesis, and the stray A1 becomes another.
    EXPECT_EQ(platform::decodeUtf8("\xE2\x28\xA1"), U"\uFFFD(\uFFFD");
}

}  // namespace
