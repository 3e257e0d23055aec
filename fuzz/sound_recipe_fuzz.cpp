// The sound-recipe reader: a recipe either gives a clip of bounded length or says what is
// wrong with it.

#include "platform/audio/clip_synthesizer.h"
#include "platform/content/json_text.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::JsonTextError error;
    auto recipe = platform::parseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!recipe) return 0;
    const std::size_t variants = platform::ClipSynthesizer::variantCount(*recipe);
    for (std::size_t v = 0; v < variants && v < 4; ++v) {
        try {
            platform::ClipSynthesizer::synthesize(*recipe, v, "fuzz");
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
