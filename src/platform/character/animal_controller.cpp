/*
 * Moves an animal over the ground and keeps its stance, state and strike. For the player's wolf,
 * update() turns input into calls to attack(), toggleSneak() and drive(); other animals get no
 * input here and move when something calls drive(). drive() reads the axes against the camera,
 * takes the speed from the stance, corrects the new position against colliders and terrain, and
 * then turns the animal. Death stops both movement and strikes.
 */
#include "platform/character/animal_controller.h"

#include "platform/content/registry.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/ground_turn.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Searches depth first, so a match deep under the first child comes before the second child. The
// root itself is not tested.
GameObject* findTagged(GameObject& root, std::string_view tag) {
    for (const auto& child : root.children()) {
        if (child->compareTag(tag)) return child.get();
        if (GameObject* found = findTagged(*child, tag)) return found;
    }
    return nullptr;
}

// The animal's own solid volume, the one it collides with.
Collider* solidBody(GameObject& animal) {
    for (const auto& c : animal.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->isTrigger && collider->hasShape())
            return collider;
    return nullptr;
}

}  // namespace

void AnimalController::setStance(int id) {
    if (id < 0) {
        log::error("AnimalController on {}: stance {} refused (stance ids are 0 or more)", gameObject().name(), id);
        return;
    }
    // Ids beyond the known stances are accepted; speed() gives those past its list the first
    // speed.
    changeStance(id);
}

void AnimalController::toggleSneak() {
    if (stance_ == Sneak) {
        changeStance(stanceBeforeSneak_);
    } else {
        // From Lope (2), the first toggle stores 2 and sneaks, and the second goes back to 2.
        stanceBeforeSneak_ = stance_;
        changeStance(Sneak);
    }
}

void AnimalController::changeStance(int id) {
    const bool wasSneaking = stance_ == Sneak;
    stance_ = id;
    // Raised only on crossing into or out of Sneak: going from 0 to 2, or setting Sneak twice,
    // raises nothing. The stance is stored first, so listeners read the new one.
    if (wasSneaking != (id == Sneak)) (wasSneaking ? onStand : onSneak).invoke(this);
}

// The numbering has a gap: 9 is not a state.
bool AnimalController::isState(int id) { return (id >= Idle && id <= Slide) || id == Death; }

void AnimalController::activateState(int id) {
    if (!isState(id)) {
        log::error("AnimalController on {}: there is no state {}", gameObject().name(), id);
        return;
    }
    // Worked out before the state changes, so activating Death on a dead animal does not raise
    // onDeath again.
    const bool dies = id == Death && state_ != Death;
    state_ = id;
    if (dies) onDeath.invoke(this);
}

void AnimalController::wake() {
    // The strike volume is off until the animal strikes (from before the first fixed step).
    if (!attacking_) setStrikeVolume(false);
}

void AnimalController::setStrikeVolume(bool on) {
    GameObject* strike = findTagged(gameObject(), "AttackBox");
    if (strike == nullptr) return;
    if (on) {
        strikeWasHidden_ = !strike->activeSelf();
        if (strikeWasHidden_) strike->setActive(true);
    } else if (strikeWasHidden_) {
        strike->setActive(false);
        strikeWasHidden_ = false;
    }
    // The colliders are switched as well as the object, so a strike child that is left active
    // touches nothing between strikes.
    for (const auto& c : strike->components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->setEnabled(on);
}

void AnimalController::attack() {
    if (state_ == Death) return;
    if (findTagged(gameObject(), "AttackBox") == nullptr) {
        log::warning("AnimalController on {}: it has no strike volume (a child tagged \"AttackBox\")", gameObject().name());
        return;
    }
    // A strike during another drops the earlier ending and times afresh: with attackTime 0.35,
    // strikes at 0 and 0.2 end at 0.55.
    cancelCalls("attack");
    attacking_ = true;
    setStrikeVolume(true);
    onStrike.invoke(this);
    callLater([this] {
        attacking_ = false;
        setStrikeVolume(false);
    }, attackTime, "attack");
}

glm::vec3 AnimalController::cameraAhead(Engine& engine) {
    if (Camera* camera = Camera::main(engine).get()) {
        const glm::vec3 f = camera->transform().forward();
        // A camera looking straight up or down has almost no flat direction to normalize, so +Z is
        // used instead.
        if (glm::length(glm::vec2(f.x, f.z)) > 1e-4f) return glm::normalize(glm::vec3(f.x, 0, f.z));
    }
    return {0, 0, 1};
}

float AnimalController::speed(bool run) const {
    // A negative stance turns into a huge index and so also gets the first speed. By default,
    // stance 2 moves at 5, or 9 when running.
    const std::size_t index = static_cast<std::size_t>(stance_);
    float s = index < stanceSpeeds.size() ? stanceSpeeds[index] : (stanceSpeeds.empty() ? 0.0f : stanceSpeeds[0]);
    return run ? s * runMultiplier : s;
}

void AnimalController::drive(glm::vec2 axes, bool run, double seconds) {
    // Written as a negation so that a NaN time is refused too.
    if (state_ == Death || !(seconds > 0)) return;
    if (!std::isfinite(axes.x) || !std::isfinite(axes.y)) return;
    // A diagonal of (1, 1) is cut to about (0.71, 0.71), so it is no faster than straight ahead.
    // Shorter input keeps its length, and half a push gives half the speed.
    if (glm::length(axes) > 1) axes = glm::normalize(axes);
    if (glm::length(axes) < 1e-3f) {
        // Only Locomotion falls back to Idle; a state such as Swim stays as it was set.
        if (state_ == Locomotion) state_ = Idle;
        backAheadHeld_ = false;
        return;
    }

    glm::vec3 ahead = cameraAhead(engine());
    // Pushed back, the wolf turns round and walks toward the camera. Read afresh each frame,
    // "back" would follow a camera swinging round behind the wolf and flip the wolf to and
    // fro; so while the stick stays back (within 45 degrees) it keeps the camera's ahead of
    // the moment it was pushed there.
    if (axes.y < 0 && std::abs(axes.x) < -axes.y) {
        if (!backAheadHeld_) backAhead_ = ahead;
        backAheadHeld_ = true;
        ahead = backAhead_;
    } else {
        backAheadHeld_ = false;
    }
    // With ahead at +Z this gives +X, matching the game's axes.
    const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), ahead);
    const glm::vec3 heading = right * axes.x + ahead * axes.y;

    Transform& t = transform();
    glm::vec3 to = t.position() + heading * speed(run) * static_cast<float>(seconds);
    if (PhysicsWorld* world = PhysicsWorld::find(engine())) {
        // Pushing out comes first because it can shift the animal sideways, and the ground height
        // must be that of the place where it ends up.
        if (Collider* body = solidBody(gameObject()); body && body->isActiveAndEnabled()) to = world->pushOut(*body, to);
        float ground = 0;
        if (world->groundHeightAt(to, ground)) to.y = ground;
    }
    t.setPosition(to);

    // Turn toward the heading, no faster than turnSpeed.
    turnOnGround(t, heading, turnSpeed * static_cast<float>(seconds));

    if (state_ == Idle) state_ = Locomotion;
}

void AnimalController::update() {
    // Keys and buttons reach only the animal with this tag.
    if (!gameObject().compareTag("PlayerWolf")) return;
    if (const GameObject* shown = controls.get(); shown != nullptr && !shown->activeInHierarchy()) {
        // Zero axes, rather than no call, let drive() put a walking wolf into Idle and forget the
        // held camera direction.
        drive({0, 0}, false, engine().deltaTime());  // stands still
        return;
    }
    // Strike and sneak come before drive(), so a new stance sets the speed in the same frame.
    if (Input::getKeyDown(Key::Space) || Input::getButtonDown(GamepadButton::South)) attack();
    if (Input::getKeyDown(Key::C) || Input::getButtonDown(GamepadButton::West)) toggleSneak();
    const bool run = Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift) ||
                     Input::getButton(GamepadButton::RightShoulder);
    drive({Input::getAxis("Horizontal"), Input::getAxis("Vertical")}, run, engine().deltaTime());
}

void AnimalController::registerType(Registry& registry) {
    // The "stance" and "state" fields are bound to the members themselves, while the operations go
    // through the checks and events.
    registry.component<AnimalController>("AnimalController")
        .field("stance", &AnimalController::stance_)
        .field("state", &AnimalController::state_)
        .field("stanceSpeeds", &AnimalController::stanceSpeeds)
        .field("runMultiplier", &AnimalController::runMultiplier)
        .field("turnSpeed", &AnimalController::turnSpeed)
        .field("attackTime", &AnimalController::attackTime)
        .field("onDeath", &AnimalController::onDeath)
        .field("onStrike", &AnimalController::onStrike)
        .field("controls", &AnimalController::controls)
        .field("onSneak", &AnimalController::onSneak)
        .field("onStand", &AnimalController::onStand)
        .op("SetStance", &AnimalController::setStance)
        .op("ActivateState", &AnimalController::activateState)
        .op("Attack", &AnimalController::attack)
        .op("ToggleSneak", &AnimalController::toggleSneak);
}

}  // namespace platform
