/*
 * Wraps a whole texture as a sprite; a null texture gives a sprite of size zero by zero.
 */
#include "platform/media/sprite.h"

namespace platform {

std::shared_ptr<const Sprite> spriteOf(std::shared_ptr<const Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) sprite->size = {texture->width(), texture->height()};
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace platform
