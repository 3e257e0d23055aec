// The rich-text reader and the dialogue's typing run: any text is typed out in a bounded
// number of pieces, each of them readable rich text.

#include "missions/typing_run.h"
#include "platform/render/rich_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::parseRichText(text, platform::TextStyle{});
    platform::parseRichText(text, platform::TextStyle{}, false);
    platform::decodeUtf8(text);

    game::missions::TypingRun run(text);
    std::string typed;
    std::size_t pieces = 0;
    while (auto piece = run.next()) {
        if (++pieces > size) std::abort();  // every piece takes at least one character of the text
        typed += *piece;
        platform::parseRichText(typed, platform::TextStyle{});
    }
    return 0;
}
