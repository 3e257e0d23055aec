// How a dialogue text is cut into typed pieces: one visible character a piece, wrapped in
// the tag pair open around it; texts the run cannot wrap are typed plainly from the first
// "<" it cannot handle, and nothing reads past the end.

#include "missions/typing_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::missions {
namespace {

// Runs a text to its end and collects the pieces. Every piece uses up at least one byte of the
// text, so a count above the length means the run is not advancing, and the loop stops to let the
// test fail and not hang.
std::vector<std::string> pieces(const std::string& text) {
    TypingRun run(text);
    std::vector<std::string> out;
    while (auto piece = run.next()) {
        out.push_back(*piece);
        if (out.size() > text.size() + 1) break;  // more pieces than characters: a runaway
    }
    return out;
}

std::string typed(const std::string& text) {
    std::string label;
    for (const std::string& piece : pieces(text)) label += piece;
    return label;
}

// One row of the table below. The name becomes the test's suffix, so it must be unique and hold
// only letters and digits.
struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> pieces;
};

class TypingRunTest : public ::testing::TestWithParam<Case> {};

TEST_P(TypingRunTest, CutsTheTextIntoItsTypedPieces) {
    EXPECT_EQ(pieces(GetParam().text), GetParam().pieces);
}

// In UnclosedTag the opener has no closer, so its pieces carry the opener alone. In
// CloserNeverEnds the final "</b" lacks its ">", and in Nested a second tag follows directly on
// the first, so both are typed plainly from the first "<". Multibyte keeps the two bytes of é
// together in one piece.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypingRunTest,
    ::testing::Values(
        Case{"Bold", "Go <b>now</b>!", {"G", "o", " ", "<b>n</b>", "<b>o</b>", "<b>w</b>", "!"}},
        Case{"Empty", "", {}},
        Case{"Plain", "a b\nc", {"a", " ", "b", "\n", "c"}},
        Case{"TwoPairs", "<i>a</i> <color=#ff0000>b</color>", {"<i>a</i>", " ", "<color=#ff0000>b</color>"}},
        Case{"EmptyPair", "<b></b>x", {"x"}},
        Case{"UnclosedTag", "a<b>cd", {"a", "<b>c", "<b>d"}},
        Case{"NoClosingBracket", "a < b", {"a", " ", "<", " ", "b"}},
        Case{"CloserNeverEnds", "<b>ab</b", {"<", "b", ">", "a", "b", "<", "/", "b"}},
        Case{"Nested", "x<b><i>y</i></b>", {"x", "<", "b", ">", "<", "i", ">", "y", "<", "/", "i", ">", "<", "/", "b", ">"}},
        Case{"Multibyte", "caf\xc3\xa9!", {"c", "a", "f", "\xc3\xa9", "!"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each wrapped piece is itself a complete pair around one character, so cutting the joined label
// again yields the same pieces.
TEST(TypingRun, TypingWhatWasTypedGivesTheSameLabel) {
    for (const std::string text : {"Go <b>now</b>!", "<i>quiet</i>, <b>still</b>", "plain words"}) {
        const std::string once = typed(text);
        EXPECT_EQ(typed(once), once) << text;
    }
    EXPECT_EQ(typed("Go <b>now</b>!"), "Go <b>n</b><b>o</b><b>w</b>!");
}

TEST(TypingRun, KeepsTheTagPairOpenAroundTheCurrentCharacter) {
    TypingRun run("<b>ab</b>c");
    ASSERT_EQ(run.next(), "<b>a</b>");
    EXPECT_EQ(run.startTag(), "<b>");
    EXPECT_EQ(run.endTag(), "</b>");
    // The opener fills bytes 0 to 2 and "a" is byte 3, so the run now stands at 4, just past the
    // character it typed.
    EXPECT_EQ(run.position(), 4u);
    ASSERT_EQ(run.next(), "<b>b</b>");
    ASSERT_EQ(run.next(), "c");
    // Reaching "c" meant passing the closer, which clears both tags.
    EXPECT_EQ(run.startTag(), "");
    EXPECT_EQ(run.endTag(), "");
    EXPECT_EQ(run.next(), std::nullopt);
    EXPECT_EQ(run.next(), std::nullopt) << "a finished run stays finished";
}

}  // namespace
}  // namespace game::missions
