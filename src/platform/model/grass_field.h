#pragma once
// GrassField: tufts of grass and flowers scattered over the ground of the Terrain on its
// object, built once when it wakes into one mesh (drawn by a ModelRenderer it adds), so a
// meadow costs one draw however many tufts it has. Tufts keep out of the clearings (a
// pond, a path) and lean a little at random; flowers stand a little above the grass.

#include "platform/object/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform {

class Registry;

class GrassField : public Component {
public:
    int tufts = 1200;
    float flowerShare = 0.12f;  // of the tufts, how many carry a flower
    float height = 0.35f;       // of a blade, in metres (each varies about it)
    glm::vec4 grassColor{0.36f, 0.62f, 0.24f, 1};
    glm::vec4 tipColor{0.7f, 0.85f, 0.38f, 1};
    std::vector<glm::vec4> flowerColors{{0.98f, 0.9f, 0.3f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.85f, 0.45f, 0.8f, 1}};
    // Where they grow, in the terrain's own units: within `radius` of `centre` (x, z), or
    // over the whole terrain when the radius is 0.
    glm::vec2 centre{0, 0};
    float radius = 0;
    // Circles kept clear, in the terrain's own units: x, z and a radius.
    std::vector<glm::vec3> clearings;
    int seed = 1;

    std::size_t triangleCount() const { return triangles_; }

    void wake() override;

    static void registerType(Registry& registry);

private:
    std::size_t triangles_ = 0;
};

}  // namespace platform
