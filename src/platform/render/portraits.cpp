/*
 * Keeps the process-wide portrait maker and the pictures already drawn, and works out the camera
 * for drawing one. A caller looks a name up with drawnPortrait, has an unknown one made, frames
 * its parts with portraitViewProjection and stores the result with keepPortrait.
 */
#include "platform/render/portraits.h"

#include "platform/log/log.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <map>

namespace platform {
namespace {

// Built on first use, so it is ready even if called while other globals are being set up.
PortraitMaker& installed() {
    static PortraitMaker maker;
    return maker;
}

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& drawn() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> portraits;
    return portraits;
}

}  // namespace

std::shared_ptr<const Sprite> drawnPortrait(std::string_view name, bool* known) {
    const auto it = drawn().find(name);
    if (known) *known = it != drawn().end();
    return it != drawn().end() ? it->second : nullptr;
}

// Replaces any earlier picture; a null one records that the name was tried.
void keepPortrait(const std::string& name, std::shared_ptr<const Sprite> picture) { drawn()[name] = std::move(picture); }

void forgetPortraits() { drawn().clear(); }

bool isPortraitName(std::string_view sprite) { return sprite.substr(0, 9) == "portrait:"; }

void setPortraitMaker(PortraitMaker maker) { installed() = std::move(maker); }

std::optional<Portrait> makePortrait(std::string_view name, const std::string& contentRoot) {
    if (!installed()) {
        log::error("no portrait of '{}': nothing makes portraits in this run", name);
        return std::nullopt;
    }
    return installed()(name, contentRoot);
}

glm::mat4 portraitViewProjection(const Portrait& portrait) {
    // Starts inside out, so the first corner sets both ends; if no part has a mesh, low stays
    // above high and the box becomes a point at the origin.
    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const PortraitPart& part : portrait.parts) {
        if (!part.mesh) continue;
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of corner pick the side on each axis: 5 takes high x, low y, high z. All
            // eight are needed because a turned part's extremes can come from any of them.
            const glm::vec3 c((corner & 1) ? part.mesh->high.x : part.mesh->low.x,
                              (corner & 2) ? part.mesh->high.y : part.mesh->low.y,
                              (corner & 4) ? part.mesh->high.z : part.mesh->low.z);
            const glm::vec3 p(part.model * glm::vec4(c, 1));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    if (low.x > high.x) low = high = glm::vec3(0);
    const glm::vec3 centre = (low + high) * 0.5f;
    // A 1 × 1 × 1 box has a diagonal of 1.73, so radius 0.69 and distance about 2.7. The minimum
    // keeps the eye off the centre when the box is a point.
    const float radius = std::max(0.05f, glm::length(high - low) * 0.4f);
    constexpr float kFieldOfView = 30;
    const float distance = radius / std::sin(glm::radians(kFieldOfView * 0.5f));
    // From ahead of the model, to its right and a little above.
    const glm::vec3 from = centre + glm::normalize(glm::vec3(-0.75f, 0.35f, 1)) * distance;
    const glm::mat4 view = glm::lookAtLH(from, centre, glm::vec3(0, 1, 0));
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(kFieldOfView), 1.0f, distance * 0.1f, distance + radius * 2);
    return projection * view;
}

}  // namespace platform
