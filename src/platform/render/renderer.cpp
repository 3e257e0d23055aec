/*
 * Sets the texture offset by property name; for any name but "_MainTex" it warns and leaves the
 * offset alone.
 */
#include "platform/render/renderer.h"

#include "platform/log/log.h"

namespace platform {

void Renderer::setTextureOffset(std::string_view property, glm::vec2 offset) {
    if (property != "_MainTex") {
        log::warning("the material of {} has no texture property '{}'", name(), property);
        return;
    }
    textureOffset = offset;
}

}  // namespace platform
