#pragma once
// AnimalController: the character controller of an animal, the player's wolf or its prey.
// The game sets its stance by id and activates one of its states by id, and it keeps what
// it was last told, so the rest of the game can read it.
//
// It also moves the animal. The player's wolf (the animal tagged "PlayerWolf") is driven
// by the input axes "Horizontal" and "Vertical" relative to where the main camera looks,
// runs while Shift is held, sneaks with C and strikes with Space (the gamepad's right
// shoulder, west and south buttons do the same; on-screen buttons call ToggleSneak and
// Attack). Prey are driven by their AI through drive(). Each stance has its own speed; a
// solid collider on the animal is pushed out of other solid colliders, and the animal
// stands on the terrain where there is one and keeps its height elsewhere.

#include "platform/content/event_list.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

class Engine;
class GameObject;
class Registry;

class AnimalController : public Component {
public:
    // The controller's state numbering.
    enum State : int {
        Idle = 0,
        Locomotion = 1,
        Jump = 2,
        Fall = 3,
        Swim = 4,
        Underwater = 5,
        Fly = 6,
        Climb = 7,
        Slide = 8,
        Death = 10,
    };
    // The stances the wolf has: walking upright, sneaking low, and the stance level 5 puts
    // it in (a steady lope).
    enum Stance : int { Normal = 0, Sneak = 1, Lope = 2 };

    // Metres per second in each stance, by id; a stance beyond the list moves at the first.
    std::vector<float> stanceSpeeds{3.5f, 1.5f, 5.0f};
    float runMultiplier = 1.8f;
    float turnSpeed = 540;    // degrees per second
    float attackTime = 0.35f; // how long the strike volume stays on
    EventList onDeath;        // raised when the animal enters the death state
    EventList onStrike;       // raised when a strike begins (dust, a sound)
    EventList onSneak;        // raised when the animal goes into the sneak stance
    EventList onStand;        // raised when it leaves the sneak stance
    // The level's movement controls: while they are hidden (an intro, a cut-scene) the
    // player's keys, sticks and buttons do not drive the wolf. Unset, they always do.
    Ref<GameObject> controls;

    int stance() const { return stance_; }
    // A stance id is 0 or more; a negative one is a logged error and the stance stays.
    void setStance(int id);
    // Into the sneak stance, or back to the stance it had before sneaking.
    void toggleSneak();

    int state() const { return state_; }
    // An id outside the numbering above is a logged error and the state stays.
    void activateState(int id);
    static bool isState(int id);

    // Switches on the strike volume (the child tagged "AttackBox") for attackTime.
    void attack();
    bool attacking() const { return attacking_; }

    // One frame of movement: axes x sideways, y ahead (each -1..1) relative to the main
    // camera's heading (the world's axes without one), over `seconds`.
    void drive(glm::vec2 axes, bool run, double seconds);
    float speed(bool run) const;
    // Ahead as the player's controls read it: where the main camera looks, flattened onto
    // the ground (+Z without a camera).
    static glm::vec3 cameraAhead(Engine& engine);

    void wake() override;
    void update() override;

    static void registerType(Registry& registry);

private:
    void setStrikeVolume(bool on);
    void changeStance(int id);

    int stance_ = 0;
    int stanceBeforeSneak_ = 0;
    int state_ = Idle;
    bool attacking_ = false;
    bool strikeWasHidden_ = false;
    bool backAheadHeld_ = false;
    glm::vec3 backAhead_{0, 0, 1};
};

}  // namespace platform
