#pragma once
// PreyBehaviour: an animal of the level that lives by itself, as a small state machine
// over its species' tuning. Every animal grazes and wanders (a herd round its herd's
// middle) on the navigation mesh until it notices the player's wolf — near enough (much
// nearer for a sneaking wolf) and in sight. Then, by its species' behaviour:
//
//   flee    Graze/Wander -> Flee (runs away) -> Graze once far enough
//   fly     Graze/Wander -> TakeFlight (rises away) -> gone
//   fight   Graze/Wander -> Circle (round the wolf, when it circles) -> Charge -> Attack
//           -> Circle or Charge again; Flee when its courage runs out; Graze once far
//   ambush  Lurk (in water) -> Lunge (only from water), biting on reach -> Return -> Lurk
//
// and Dead, for good, when its Health reaches zero. Its Health's most is the tuning's.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "prey/prey_tuning.h"

#include <glm/glm.hpp>

#include "platform/character/animal_controller.h"
#include "platform/nav/nav_mesh_agent.h"
#include "prey/health.h"

#include <memory>
#include <string_view>

namespace platform {
class Animator;
class Registry;
}  // namespace platform

namespace game {

class PreyBehaviour : public platform::Component {
public:
    enum State : int { Graze, Wander, Flee, TakeFlight, Circle, Charge, Attack, Lurk, Lunge, Return, Dead };

    std::shared_ptr<PreyTuning> tuning;
    // The player's wolf (its controller), whom the animal notices, flees or fights.
    platform::Ref<platform::AnimalController> wolf;
    // Where an ambusher lies in wait, and how far round its middle the water reaches.
    platform::Ref<platform::GameObject> water;
    float waterRadius = 5;

    void start() override;
    void update() override;

    State state() const { return state_; }
    static std::string_view stateName(State state);
    const PreyTuning& tuned() const { return tuned_; }
    bool inWater() const;

    static void registerType(platform::Registry& registry);

private:
    void enter(State next);
    bool noticesWolf() const;
    bool inSight(glm::vec3 eye, glm::vec3 target) const;
    void react();
    void walkTo(glm::vec3 target, float speed);
    glm::vec3 herdMiddle() const;
    bool shaken() const;
    glm::vec3 wolfPosition() const;
    float wolfDistance() const;
    void bite();

    // One function per state: what it does this frame and where it goes next.
    void graze(double dt);
    void wander();
    void flee(double dt);
    void takeFlight(double dt);
    void circle(double dt);
    void charge(double dt);
    void lurk();
    void lunge(double dt);
    void returnToLair(double dt);

    PreyTuning tuned_;
    State state_ = Graze;
    double inState_ = 0;      // seconds in the current state
    double sinceSteer_ = 0;   // seconds since the route was last set
    double sinceBite_ = 1e9;
    float circleAngle_ = 0;
    glm::vec3 lair_{0};
    platform::Ref<platform::NavMeshAgent> agent_;  // on the same object, found at start
    platform::Ref<Health> health_;
    platform::Ref<platform::Animator> animator_;
    platform::Ref<Health> wolfHealth_;
    bool ready_ = false;
};

}  // namespace game
