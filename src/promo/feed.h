#pragma once
// The text of a cross-promotion feed: one entry a line, lines split at every line feed
// (empty pieces kept, so a line feed after the last entry makes an empty last line), and
// each line's fields split at the layout's separator, taken as they stand (nothing
// trimmed: a carriage return stays on the field that ends its line).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game::promo {

// The most lines a feed may have: a longer one is not read at all.
inline constexpr std::size_t kMostFeedLines = 64;

struct FeedLayout {
    std::string_view separator;
    std::size_t fieldsNeeded = 0;  // fields beyond these are ignored
};

inline constexpr FeedLayout kTypedLayout{"<next>", 3};       // type, picture URL, store link
inline constexpr FeedLayout kIdentifiedLayout{"<next>", 3};  // app identifier, picture URL, store link
inline constexpr FeedLayout kPlainLayout{"<link>", 2};       // picture URL, store link

struct Feed {
    std::size_t slots = 0;  // lines in the text: the entry table's size
    // The fields of each line up to the first one with fewer fields than the layout
    // needs, which ends the reading: a feed with such a line never completes.
    std::vector<std::vector<std::string>> entries;

    bool complete() const { return entries.size() == slots; }
};

std::vector<std::string> splitKeepingEmpty(std::string_view text, std::string_view separator);
Feed readFeed(std::string_view text, const FeedLayout& layout);

}  // namespace game::promo
