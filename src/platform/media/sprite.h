#pragma once
// Sprite: the part of a texture an image shows — a rectangle of it in pixels, from the
// texture's bottom-left — and the pivot the part is placed by (0.5, 0.5: its centre).

#include "platform/media/texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace platform {

struct Sprite {
    std::shared_ptr<const Texture> texture;
    glm::vec2 origin{0, 0};
    glm::vec2 size{0, 0};
    glm::vec2 pivot{0.5f, 0.5f};
};

// The whole texture, pivot at the centre.
std::shared_ptr<const Sprite> spriteOf(std::shared_ptr<const Texture> texture);

}  // namespace platform
