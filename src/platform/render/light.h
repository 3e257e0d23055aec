#pragma once
// Light: the scene's sun, a directional light shining along its object's forward axis
// with a colour and an intensity. The first enabled one in the loaded scenes lights
// everything; without one, a default sun shines from above and behind the camera.

#include "platform/object/component.h"

#include <glm/glm.hpp>

namespace platform {

class Light : public Component {
public:
    glm::vec4 color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
};

}  // namespace platform
