#pragma once
// Decoding a downloaded still picture, PNG or JPEG, into a texture; anything else, a
// broken file or one over the picture limits is refused with the reason.

#include "platform/media/texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Null, with error saying why, when the bytes are not a picture that may be shown.
std::shared_ptr<const Texture> decodeStillImage(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace platform
