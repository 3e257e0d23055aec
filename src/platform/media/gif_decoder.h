#pragma once
// Decoding an animated GIF into an animation: every frame composed over what the frames
// before it left (transparent pixels show what is under them, and each frame's disposal
// — keep, clear to transparent, or put back what was there — is applied before the next),
// each a point-filtered texture with the frame's display time. A broken file, or one over
// the picture limits, is refused whole with the reason.

#include "platform/media/animation.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Null, with error saying why, when the bytes are not a GIF that may be shown.
std::shared_ptr<const Animation> decodeGif(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace platform
