#pragma once
// kittenMovement: drives a kitten model's animations from the player's input: the
// "Vertical" axis sets its "Speed", the "Horizontal" axis its "Direction", and the space
// key makes it "Jump".

#include "platform/anim/animator.h"
#include "platform/object/game_object.h"

namespace game {

class kittenMovement : public platform::Component {
public:
    // The kitten's animator, on its own object.
    platform::Ref<platform::Animator> animator;
    float vertical = 0;
    float horizontal = 0;
    int jumpHash = platform::Animator::stringToHash("Jump");

    void start() override;
    void update() override;

private:
    bool reportedNoAnimator_ = false;
};

}  // namespace game
