/*
 * Finds the animator once at start, then copies the player's input into it each frame; with no
 * animator it logs one error and stays idle.
 */
#include "missions/kitten_movement.h"

#include "platform/input/input.h"
#include "platform/log/log.h"

namespace game {

void kittenMovement::start() { animator = gameObject().getComponent<platform::Animator>(); }

void kittenMovement::update() {
    platform::Animator* kitten = animator.get();
    if (kitten == nullptr) {
        if (!reportedNoAnimator_)
            platform::log::error("kittenMovement on {}: no animator to drive", gameObject().name());
        reportedNoAnimator_ = true;
        return;
    }
    // Both axis values also stay in public fields, which are not refreshed while the animator is
    // missing.
    vertical = platform::Input::getAxis("Vertical");
    kitten->setFloat("Speed", vertical);
    horizontal = platform::Input::getAxis("Horizontal");
    kitten->setFloat("Direction", horizontal);
    if (platform::Input::getKeyDown(platform::Key::Space)) kitten->setTrigger(jumpHash);
}

}  // namespace game
