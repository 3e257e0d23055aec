#pragma once
// Collider: a solid or trigger volume on a game object. Trigger contacts reach the
// components of both objects as onContactBegin/Stay/End with the other collider.
//
// A collider with a shape takes part in the engine's physics world, which finds its
// contacts and answers ray casts; one without a shape only receives contacts the game or a
// scenario delivers. Sizes are in the object's own units and follow its scale.

#include "platform/object/component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace platform {

class PhysicsWorld;
class Registry;

enum class ContactPhase { Begin, Stay, End };

class Collider : public Component {
public:
    enum class Shape { None, Box, Sphere, Capsule, Terrain };

    bool isTrigger = false;
    // "" (none), "box", "sphere", "capsule" or "terrain".
    std::string shape;
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};   // box: full extents; terrain: width, -, depth
    float radius = 0.5f;       // sphere and capsule
    float height = 2.0f;       // capsule: end to end along its up axis, caps included
    // Terrain: heights in metres on a square grid of terrainResolution × terrainResolution
    // points, row by row from -z to +z, each row from -x to +x, spread over size.x × size.z
    // around the centre.
    int terrainResolution = 0;
    std::vector<float> heights;

    // The shape as read from `shape`; an unknown name is logged once and counts as none.
    Shape shapeKind() const;
    bool hasShape() const { return shapeKind() != Shape::None; }
    // Terrain height at a world point's x and z, or false outside the grid (or no terrain).
    bool terrainHeightAt(glm::vec3 world, float& heightOut) const;

    void onEnable() override;
    ~Collider() override;

    static void registerType(Registry& registry);

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    mutable std::string warnedShape_;
};

// Delivers a trigger contact to the components of the trigger's object, then of the other
// collider's object (unless either collider went away meanwhile). Contacts reach disabled
// components too, so a contact can enable a behaviour.
void deliverContact(Collider& trigger, Collider& other, ContactPhase phase);

}  // namespace platform
