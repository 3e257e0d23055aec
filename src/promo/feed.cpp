/*
 * Cuts feed text into lines and lines into fields, keeping empty pieces so that line numbers match
 * table slots.
 */
#include "promo/feed.h"

namespace game::promo {

std::vector<std::string> splitKeepingEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at the same position forever, so the text is returned whole.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    for (std::size_t from = 0;;) {
        const auto at = text.find(separator, from);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so there is at least one piece and a feed has at
            // least one slot.
            pieces.emplace_back(text.substr(from));
            return pieces;
        }
        pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

Feed readFeed(std::string_view text, const FeedLayout& layout) {
    const auto lines = splitKeepingEmpty(text, "\n");
    Feed feed;
    feed.slots = lines.size();
    for (const auto& line : lines) {
        auto fields = splitKeepingEmpty(line, layout.separator);
        // For a plain feed of one entry and a final line feed, this gives 2 slots but 1 entry.
        if (fields.size() < layout.fieldsNeeded) break;
        fields.resize(layout.fieldsNeeded);
        feed.entries.push_back(std::move(fields));
    }
    return feed;
}

}  // namespace game::promo
