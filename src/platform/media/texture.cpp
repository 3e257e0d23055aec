/*
 * Moves a picture into a new shared texture, whose id comes from an atomic counter starting at 1,
 * so threads making textures at once get different ids.
 */
#include "platform/media/texture.h"

#include <atomic>

namespace platform {

std::shared_ptr<const Texture> makeTexture(Picture picture, TextureFilter filter) {
    static std::atomic<std::uint64_t> nextId{1};
    auto texture = std::make_shared<Texture>();
    texture->picture = std::move(picture);
    texture->filter = filter;
    texture->id = nextId++;
    return texture;
}

}  // namespace platform
