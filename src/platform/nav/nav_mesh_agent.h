#pragma once
// NavMeshAgent: an animal that walks the level's navigation mesh to a destination,
// steering round the other agents and keeping to the mesh; its object is moved to where it
// walks and turned the way it goes. It joins the mesh when enabled (placed on the nearest
// point of it) and leaves it when disabled.

#include "platform/object/component.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>

namespace platform {

class NavMeshSurface;
class Registry;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;         // metres per second at most
    float acceleration = 8.0f;  // metres per second per second
    float radius = 0.4f;
    float height = 1.6f;

    ~NavMeshAgent() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Walks to the point of the mesh nearest `target`; false (and a logged error the first
    // time) with no mesh, false when nothing of the mesh lies near `target`.
    bool setDestination(glm::vec3 target);
    void stop();
    void setSpeed(float metresPerSecond);
    bool onMesh() const { return slot_ >= 0; }
    glm::vec3 velocity() const;
    float remainingDistance() const;

    // The crowd's side.
    void followCrowd(glm::vec3 position, glm::vec3 velocity);
    void leftMesh();
    void rejoin() { join(); }

    static void registerType(Registry& registry);

private:
    bool join();
    void leave();

    // Not a Ref: the surface clears it (leftMesh) before it goes, even when both are being
    // destroyed together, so the agent can always take itself off the crowd it is in.
    NavMeshSurface* surface_ = nullptr;
    int slot_ = -1;
    bool warnedNoMesh_ = false;
};

}  // namespace platform
