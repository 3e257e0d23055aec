/*
 * Checks readFeed against a table of literal texts, each read under one of three layouts, by its
 * slot count, its parsed entries and whether the two counts agree.
 */
#include "promo/feed.h"

#include <gtest/gtest.h>

namespace {

using game::promo::FeedLayout;
using game::promo::kIdentifiedLayout;
using game::promo::kPlainLayout;
using game::promo::kTypedLayout;
using Fields = std::vector<std::string>;

TEST(Feed, LinesAndFieldsAreTakenAsTheyStand) {
    struct Case {
        const char* what;
        std::string text;
        FeedLayout layout;
        // The expected slots are the line feeds in the text plus one, whether or not a line
        // parses: "x\n" at the end of a text adds an empty slot, and the empty text still has 1.
        std::size_t slots;
        std::vector<Fields> entries;
    };
    const Case cases[] = {
        {"three typed lines", "png<next>a<next>x\ngif<next>b<next>y\npng<next>c<next>z", kTypedLayout, 3,
         {{"png", "a", "x"}, {"gif", "b", "y"}, {"png", "c", "z"}}},
        {"a line feed after the last entry", "png<next>a<next>x\n", kTypedLayout, 2, {{"png", "a", "x"}}},
        {"a fourth field", "com.other<next>icon<next>link<next>extra", kIdentifiedLayout, 1,
         {{"com.other", "icon", "link"}}},
        {"empty fields are fields", "<next><next>", kTypedLayout, 1, {{"", "", ""}}},
        {"a short line ends the reading", "a<link>x\nb\nc<link>z", kPlainLayout, 3, {{"a", "x"}}},
        {"another view's layout", "png<next>a<next>x", kPlainLayout, 1, {}},
        {"carriage returns stay", "a<link>x\r\nb<link>y\r\nc<link>z", kPlainLayout, 3,
         {{"a", "x\r"}, {"b", "y\r"}, {"c", "z"}}},
        {"the separator's letter case counts", "png<NEXT>a<NEXT>x", kTypedLayout, 1, {}},
        {"nothing", "", kPlainLayout, 1, {}},
    };
    for (const Case& c : cases) {
        const auto feed = game::promo::readFeed(c.text, c.layout);
        EXPECT_EQ(feed.slots, c.slots) << c.what;
        EXPECT_EQ(feed.entries, c.entries) << c.what;
        // Completeness is derived from the row's own numbers: three typed lines fill 3 of 3 slots,
        // while the trailing line feed leaves 1 entry for 2 slots and must read as incomplete.
        EXPECT_EQ(feed.complete(), c.entries.size() == c.slots) << c.what;
    }
}

}  // namespace
