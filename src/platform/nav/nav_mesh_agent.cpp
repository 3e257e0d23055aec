/*
 * Ties a component to a slot in the crowd of the engine's active surface. Joining finds the
 * surface, snaps the object's position to its mesh and takes a slot; speed, stop and target calls
 * then pass through to that slot. The slot and the surface pointer are set and cleared together,
 * and calls made without them do nothing or return zero. Movement comes back through followCrowd,
 * which writes the transform.
 */
#include "platform/nav/nav_mesh_agent.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/object/game_object.h"

#include <cmath>

namespace platform {

// Disabling, destroying and destruction may follow one another; after the first leave() the slot
// is -1 and the others change nothing.
NavMeshAgent::~NavMeshAgent() { leave(); }
void NavMeshAgent::onEnable() { join(); }
void NavMeshAgent::onDisable() { leave(); }
void NavMeshAgent::onDestroy() { leave(); }

bool NavMeshAgent::join() {
    if (slot_ >= 0) return true;
    NavMeshSurface* surface = NavMeshSurface::active(engine());
    if (!surface) {
        // Logged once per agent, since setDestination tries to join again on each call.
        if (!warnedNoMesh_) log::error("NavMeshAgent on {}: the level has no navigation mesh to walk on", gameObject().name());
        warnedNoMesh_ = true;
        return false;
    }
    glm::vec3 start;
    // active() only returns surfaces that hold a mesh, so mesh() is not null here.
    if (!surface->mesh()->nearestPoint(transform().position(), start)) {
        log::error("NavMeshAgent on {}: it stands off the navigation mesh", gameObject().name());
        return false;
    }
    slot_ = surface->crowd().add(*this, start);
    if (slot_ < 0) {
        log::error("NavMeshAgent on {}: the navigation mesh has room for no more agents", gameObject().name());
        return false;
    }
    surface_ = surface;
    return true;
}

void NavMeshAgent::leave() {
    if (slot_ >= 0 && surface_) surface_->crowd().remove(slot_);
    leftMesh();
}

// Forgets the slot without calling the crowd, for when the surface or crowd is the one letting go.
void NavMeshAgent::leftMesh() {
    slot_ = -1;
    surface_ = nullptr;
}

bool NavMeshAgent::setDestination(glm::vec3 target) {
    if (!join()) return false;
    return surface_->crowd().setTarget(slot_, target);
}

void NavMeshAgent::stop() {
    if (slot_ >= 0 && surface_) surface_->crowd().stop(slot_);
}

void NavMeshAgent::setSpeed(float metresPerSecond) {
    speed = metresPerSecond;
    if (slot_ >= 0 && surface_) surface_->crowd().setSpeed(slot_, speed, acceleration);
}

glm::vec3 NavMeshAgent::velocity() const {
    return slot_ >= 0 && surface_ ? surface_->crowd().velocity(slot_) : glm::vec3(0);
}

float NavMeshAgent::remainingDistance() const {
    return slot_ >= 0 && surface_ ? surface_->crowd().remainingDistance(slot_) : 0;
}

void NavMeshAgent::followCrowd(glm::vec3 position, glm::vec3 velocity) {
    transform().setPosition(position);
    const glm::vec2 flat(velocity.x, velocity.z);
    // Below 0.05 metres per second the direction is mostly noise, so the last heading stays. Yaw 0
    // faces +z: a velocity along +x gives atan2(1, 0), 90 degrees.
    if (glm::length(flat) > 0.05f)
        transform().setEulerAngles({0, glm::degrees(std::atan2(flat.x, flat.y)), 0});
}

void NavMeshAgent::registerType(Registry& registry) {
    registry.component<NavMeshAgent>("NavMeshAgent")
        .field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .op("SetSpeed", &NavMeshAgent::setSpeed)
        .op("Stop", &NavMeshAgent::stop);
}

}  // namespace platform
