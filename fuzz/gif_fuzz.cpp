// The GIF decoder on any bytes: it never fails, and an animation it accepts keeps the
// picture limits, with every frame a whole picture of the animation's size.

#include "platform/media/gif_decoder.h"
#include "platform/media/picture_limits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto animation = platform::decodeGif({data, size}, error);
    if (!animation) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (animation->frames.empty() || animation->frames.size() > platform::kMostAnimationFrames) std::abort();
    if (animation->width > platform::kLargestPictureSide || animation->height > platform::kLargestPictureSide) std::abort();
    for (const auto& frame : animation->frames) {
        const auto& picture = frame.sprite->texture->picture;
        if (picture.width != animation->width || picture.height != animation->height) std::abort();
        if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) std::abort();
    }
    return 0;
}
