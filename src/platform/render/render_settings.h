#pragma once
// RenderSettings: the look of a scene's world — the sky colour overhead (with fog the sky
// fades into the fog colour toward the horizon, so the far world melts into it), the sun's
// disc, the ambient light that reaches surfaces facing away from the sun, and distance fog
// that fades the world into the fog colour between fogStart and fogEnd metres from the camera.
// The first enabled one in the loaded scenes is used; without one, the defaults below are.

#include "platform/object/component.h"

#include <glm/glm.hpp>

namespace platform {

class RenderSettings : public Component {
public:
    glm::vec4 skyColor{0.53f, 0.75f, 0.93f, 1};
    glm::vec4 ambientColor{0.45f, 0.47f, 0.52f, 1};
    bool fog = true;
    glm::vec4 fogColor{0.70f, 0.82f, 0.92f, 1};
    float fogStart = 40;
    float fogEnd = 160;
    bool sunDisc = true;  // the sun drawn in the sky where its light comes from
};

}  // namespace platform
