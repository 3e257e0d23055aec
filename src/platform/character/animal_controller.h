#pragma once
// AnimalController: the character controller of an animal, the player's wolf or its prey.
// The game sets its stance by id and activates one of its states by id; what the animal
// does in each belongs to whoever drives it (the player's controls, the prey's AI). It
// keeps what it was last told, so the rest of the game can read it.

#include "platform/object/component.h"

namespace platform {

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

    int stance() const { return stance_; }
    // A stance id is 0 or more; a negative one is a logged error and the stance stays.
    void setStance(int id);

    int state() const { return state_; }
    // An id outside the numbering above is a logged error and the state stays.
    void activateState(int id);
    static bool isState(int id);

    static void registerType(Registry& registry);

private:
    int stance_ = 0;
    int state_ = Idle;
};

}  // namespace platform
