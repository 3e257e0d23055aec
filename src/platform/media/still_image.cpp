/*
 * Turns the bytes of a downloaded picture into a linearly filtered texture. The checks run from
 * cheap to costly: byte count, signature, the size in the header, and only then the full decode,
 * and the first to fail sets the error and returns null.
 */
#include "platform/media/still_image.h"

#include "platform/media/picture_limits.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    // The size test comes first because std::equal would read past the end of a shorter input.
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// stb_image also reads formats such as BMP and GIF, so the signature is what narrows the input to
// these two.
bool isPngOrJpeg(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr std::array<std::uint8_t, 3> jpeg{0xff, 0xd8, 0xff};
    return startsWith(bytes, png) || startsWith(bytes, jpeg);
}

}  // namespace

std::shared_ptr<const Texture> decodeStillImage(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > kLargestPictureBytes) {
        error = "the picture is larger than " + std::to_string(kLargestPictureBytes) + " bytes";
        return nullptr;
    }
    if (!isPngOrJpeg(bytes)) {
        error = "the picture is neither PNG nor JPEG";
        return nullptr;
    }
    // The cast cannot overflow: the length is at most 4 << 20 = 4194304 here.
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The size first, so that a picture over the limit is never decoded.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        error = std::string("the picture does not decode: ") + stbi_failure_reason();
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > kLargestPictureSide || h > kLargestPictureSide) {
        error = "the picture is " + std::to_string(w) + " × " + std::to_string(h) + " pixels, more than " +
                std::to_string(kLargestPictureSide) + " a side";
        return nullptr;
    }
    // The last argument asks for four channels whatever the file holds, which the copy below
    // relies on; channels still reports the file's own count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!data) {
        error = std::string("the picture does not decode: ") + stbi_failure_reason();
        return nullptr;
    }
    Picture picture;
    picture.width = w;
    picture.height = h;
    picture.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return makeTexture(std::move(picture), TextureFilter::Linear);
}

}  // namespace platform
