/*
 * Turns a collider's plain fields into a shape kind and terrain heights, and ties it to its
 * engine's physics world. It joins that world when first enabled and stays joined while disabled,
 * until either of them is destroyed.
 */
#include "platform/physics/collider.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/physics_world.h"

#include <cmath>

namespace platform {

Collider::Shape Collider::shapeKind() const {
    if (shape.empty()) return Shape::None;
    if (shape == "box") return Shape::Box;
    if (shape == "sphere") return Shape::Sphere;
    if (shape == "capsule") return Shape::Capsule;
    if (shape == "terrain") return Shape::Terrain;
    // Remembers the last unknown name, because the shape is asked for many times a step and would
    // otherwise log each time.
    if (warnedShape_ != shape) {
        warnedShape_ = shape;
        log::error("Collider on {}: there is no shape \"{}\" (box, sphere, capsule or terrain); it takes no part in the physics world",
                   gameObject().name(), shape);
    }
    return Shape::None;
}

bool Collider::terrainHeightAt(glm::vec3 world, float& heightOut) const {
    const int n = terrainResolution;
    if (shapeKind() != Shape::Terrain || n < 2 || heights.size() != static_cast<std::size_t>(n) * n) return false;
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    const glm::vec3 middle = transform().position() + center * transform().lossyScale();
    const float width = std::abs(size.x) * scale.x, depth = std::abs(size.z) * scale.z;
    if (!(width > 0) || !(depth > 0)) return false;
    const float u = (world.x - middle.x) / width + 0.5f, v = (world.z - middle.z) / depth + 0.5f;
    // Written as a negation so that a NaN coordinate is refused as well.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false;
    const float fx = u * (n - 1), fz = v * (n - 1);
    // The cell index stops at n - 2 so that i + 1 stays in the grid. With 5 points, u = 1 gives fx
    // = 4, i = 3 and tx = 1, which reads the last point.
    const int i = std::min(static_cast<int>(fx), n - 2), j = std::min(static_cast<int>(fz), n - 2);
    const float tx = fx - i, tz = fz - j;
    auto at = [&](int x, int z) { return heights[static_cast<std::size_t>(z) * n + x]; };
    const float h = (at(i, j) * (1 - tx) + at(i + 1, j) * tx) * (1 - tz) + (at(i, j + 1) * (1 - tx) + at(i + 1, j + 1) * tx) * tz;
    heightOut = middle.y + h * scale.y;
    return true;
}

void Collider::onEnable() {
    if (!world_) PhysicsWorld::of(engine()).add(*this);
}

Collider::~Collider() {
    // Null when the physics world was destroyed first, as its destructor clears this pointer.
    if (world_) world_->remove(*this);
}

void Collider::registerType(Registry& registry) {
    registry.component<Collider>("Collider")
        .field("isTrigger", &Collider::isTrigger)
        .field("shape", &Collider::shape)
        .field("center", &Collider::center)
        .field("size", &Collider::size)
        .field("radius", &Collider::radius)
        .field("height", &Collider::height)
        .field("terrainResolution", &Collider::terrainResolution)
        .field("heights", &Collider::heights);
}

}  // namespace platform
