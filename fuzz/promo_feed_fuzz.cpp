// The cross-promotion feed reader on any text, in each of the three layouts: it never
// fails, every entry it keeps has exactly the layout's fields, and it keeps no more
// entries than the text has lines.

#include "promo/feed.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& layout : {game::promo::kTypedLayout, game::promo::kIdentifiedLayout, game::promo::kPlainLayout}) {
        const auto feed = game::promo::readFeed(text, layout);
        if (feed.slots == 0 || feed.entries.size() > feed.slots) std::abort();
        for (const auto& entry : feed.entries)
            if (entry.size() != layout.fieldsNeeded) std::abort();
    }
    return 0;
}
