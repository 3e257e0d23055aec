#pragma once
// MeshRenderer: draws one primitive shape on its object, scaled to `size` (the shape's
// bounding box in the object's own units). A model is an object tree whose parts each
// carry one: a wolf is a capsule body, a sphere head, cone ears and cylinder legs.

#include "platform/content/codec.h"
#include "platform/render/renderer.h"

#include <string_view>

namespace platform {

enum class Shape { Box, Sphere, Cylinder, Capsule, Cone, Plane };

class MeshRenderer : public Renderer {
public:
    Shape shape = Shape::Box;
    glm::vec3 size{1, 1, 1};
    // Where the shape's centre sits in the object's own units.
    glm::vec3 center{0, 0, 0};
};

std::string_view shapeName(Shape shape);

// In content a shape is named ("box", "sphere", "cylinder", "capsule", "cone", "plane")
// or numbered in that order.
template <>
struct Codec<Shape> {
    static std::string typeName() { return "shape"; }
    static void read(const nlohmann::json& j, Shape& out, ResolveContext& ctx);
    static nlohmann::json write(Shape v, const Registry&) { return std::string(shapeName(v)); }
};

}  // namespace platform
