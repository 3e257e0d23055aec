#pragma once
// PhysicsWorld: the collision world of one engine (collision detection only, no dynamics).
// Colliders join it when they are first enabled; those with a shape take part. Each fixed
// step it moves the collision volumes to their objects' transforms, finds which pairs
// overlap and reports trigger contacts through deliverContact: begin when a pair starts to overlap,
// stay once per fixed step while it does, end when it stops (or one side is disabled or
// hidden). Disabled colliders and hidden objects take no part. Colliders on one object or
// on an object and its descendants belong to the same body and never touch each other.
// It also answers ray casts and pushes a moving body out of the solid colliders.

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace platform {

class Collider;
class Engine;

struct RayHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

class PhysicsWorld {
public:
    // The world of this engine, made on first use; it goes when its last collider does.
    static PhysicsWorld& of(Engine& engine);
    static PhysicsWorld* find(Engine& engine);

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);
    std::size_t colliderCount() const;

    // One fixed step: sync the volumes with their objects, then report trigger contacts.
    void step();

    // The nearest collider the ray meets within maxDistance (triggers only when asked).
    // A zero direction or a negative distance is a logged error and no hit.
    std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  bool hitTriggers = false);

    // Where `body`'s collider would sit if moved to `position`, pushed out of every solid
    // collider of another body it would overlap there (sideways only when `horizontalOnly`).
    // Terrain is ground to stand on (groundHeightAt), not a wall: it pushes nothing.
    glm::vec3 pushOut(Collider& body, glm::vec3 position, bool horizontalOnly = true);

    // The highest terrain under a world point, or false when no terrain lies under it.
    bool groundHeightAt(glm::vec3 world, float& heightOut) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
