#pragma once
// CreatureMesh: a creature's parts meshed once from its description in one coat — each
// part's blended volumes as one smooth surface, coloured by the coat's pattern, placed
// about its pivot so that turning the part's object turns it about its joint.

#include "platform/model/creature_description.h"
#include "platform/render/model_renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CreaturePart {
    std::string name;
    glm::vec3 position{0};  // its pivot, from the model's origin or from the part it hangs from
    std::shared_ptr<const BuiltMesh> mesh;
    std::vector<CreaturePart> lower;
};

struct CreatureMesh {
    std::vector<CreaturePart> parts;
    std::size_t triangleCount() const;
};

// A creature's surfaces before they are coloured: the same for every coat, so it is meshed
// once and dressed in each coat the run asks for.
struct ShapedPart {
    std::string name;
    glm::vec3 pivot{0};     // in the model's space
    glm::vec3 position{0};  // from the model's origin or the part it hangs from
    MeshData mesh;          // about the pivot, white
    std::vector<std::uint16_t> volumeOf;  // the volume nearest each vertex: what paints it
    std::vector<ShapedPart> lower;
};
struct CreatureShape {
    std::vector<ShapedPart> parts;
};

CreatureShape shapeCreature(const CreatureDescription& description);
CreatureMesh dressCreature(const CreatureDescription& description, const CreatureShape& shape, const Coat& coat);
// Both at once.
CreatureMesh buildCreatureMesh(const CreatureDescription& description, const Coat& coat);

// The coat's colour on the surface at `position` (model space at rest) facing `normal`.
glm::vec3 coatColour(const Coat& coat, glm::vec3 position, glm::vec3 normal);

}  // namespace platform
