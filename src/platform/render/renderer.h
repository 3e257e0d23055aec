#pragma once
// Renderer: what every drawn object shares — its material. The material is a colour
// (tinting), an optional texture (a picture in content/, or one of the built-in patterns:
// "checker", "stripes", "noise", "grass", "water", "bark", "dots", "shadow") with a tiling and a
// scrolling offset, and whether light and fog reach it.

#include "platform/object/component.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace platform {

class Renderer : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    std::string texture;
    glm::vec2 textureTiling{1, 1};
    glm::vec2 textureOffset{0, 0};
    bool unlit = false;

    // The main texture's offset; "_MainTex" is the main texture's property name.
    void setTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 mainTextureOffset() const { return textureOffset; }
    void setMainTextureOffset(glm::vec2 offset) { textureOffset = offset; }
    void setColor(glm::vec4 c) { color = c; }

    // Drawn after the opaque objects, blended, when its colour is not fully opaque.
    bool isTransparent() const { return color.a < 0.999f; }
};

}  // namespace platform
