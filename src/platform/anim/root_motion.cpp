/*
 * Moves an object over the ground while its Animator is in a listed state. start() keeps the
 * animator and the home position; after that, each update() asks moving(), takes a heading from
 * wantedHeading(), turns by a limited angle and steps along the resulting forward direction.
 * Without an Animator, moving() is false and the object stays put.
 */
#include "platform/anim/root_motion.h"

#include "platform/anim/animator.h"
#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/object/ground_turn.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

// Lengths up to 0.0001 give zero instead of a division by almost nothing, so a chaser on the very
// same spot adds no direction.
glm::vec3 unitOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : glm::vec3(0);
}

}  // namespace

void RootMotion::start() {
    animator_ = gameObject().getComponent<Animator>();
    home_ = transform().position();
}

bool RootMotion::moving() const {
    if (animator_ == nullptr || !animator_->isAlive()) return false;
    return std::find(states.begin(), states.end(), animator_->currentState()) != states.end();
}

glm::vec3 RootMotion::wantedHeading() const {
    const glm::vec3 at = transform().position();
    glm::vec3 away(0);
    if (!fleeFrom.empty()) {
        // Starting the search at fleeDistance makes one variable both the limit and the best so
        // far; a chaser exactly at that distance is ignored.
        float nearest = fleeDistance;
        for (GameObject* chaser : engine().findAllWithTag(fleeFrom)) {
            if (!chaser->activeInHierarchy()) continue;
            const glm::vec3 from = flat(at - chaser->transform().position());
            const float distance = glm::length(from);
            if (distance < nearest) {
                nearest = distance;
                away = unitOrZero(from);
            }
        }
    }
    // Beyond its range the pull home grows with the distance strayed.
    const glm::vec3 toHome = flat(home_ - at);
    const float strayed = glm::length(toHome) - range;
    // The pull is always longer than 1 once past range, so it outweighs the unit-length flight
    // even when a chaser stands on the homeward side. With range 4 and 6 m from home, strayed is 2
    // and the pull is 3.
    const glm::vec3 homeward = strayed > 0 ? unitOrZero(toHome) * (1 + strayed) : glm::vec3(0);
    return unitOrZero(away + homeward);
}

void RootMotion::update() {
    if (!moving()) return;
    const float seconds = static_cast<float>(engine().deltaTime());
    if (!(seconds > 0)) return;

    Transform& t = transform();
    turnOnGround(t, wantedHeading(), turnSpeed * seconds);

    glm::vec3 to = t.position() + t.forward() * speed * seconds;
    if (PhysicsWorld* world = PhysicsWorld::find(engine())) {
        float ground = 0;
        if (world->groundHeightAt(to, ground)) to.y = ground;
    }
    t.setPosition(to);
}

void RootMotion::registerType(Registry& registry) {
    registry.component<RootMotion>("RootMotion")
        .field("states", &RootMotion::states)
        .field("speed", &RootMotion::speed)
        .field("turnSpeed", &RootMotion::turnSpeed)
        .field("fleeFrom", &RootMotion::fleeFrom)
        .field("fleeDistance", &RootMotion::fleeDistance)
        .field("range", &RootMotion::range);
}

}  // namespace platform
