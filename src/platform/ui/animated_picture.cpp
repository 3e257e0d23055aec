/*
 * Plays an animation with a routine that shows a frame, waits out its display time and moves on to
 * the next. playing_ records that it should play even while no routine runs, so onEnable() can
 * start it from frame 0.
 */
#include "platform/ui/animated_picture.h"

#include "platform/object/game_object.h"
#include "platform/ui/image.h"

namespace platform {

double AnimatedPicture::displayTime(const AnimationFrame& frame) { return frame.seconds < 0.02 ? 0.1 : frame.seconds; }

void AnimatedPicture::play(std::shared_ptr<const Animation> animation) {
    // Ended first, or two routines would both advance frame_.
    stopRoutine(routine_);
    animation_ = std::move(animation);
    frame_ = 0;
    // run() relies on this check, as it indexes the frames and divides by their count.
    playing_ = animation_ && !animation_->frames.empty();
    if (playing_ && isActiveAndEnabled()) routine_ = startRoutine(run());
}

void AnimatedPicture::stop() {
    stopRoutine(routine_);
    playing_ = false;
}

void AnimatedPicture::setAnimation(std::shared_ptr<const Animation> animation) { play(std::move(animation)); }

void AnimatedPicture::onEnable() {
    if (playing_) play(animation_);
}

void AnimatedPicture::onDisable() { routine_ = {}; }  // hiding ends the routine

Routine AnimatedPicture::run() {
    for (;;) {
        show(frame_);
        co_await wait(displayTime(animation_->frames[frame_]));
        frame_ = (frame_ + 1) % animation_->frames.size();
    }
}

void AnimatedPicture::show(std::size_t frame) {
    // Without an image on the object nothing is drawn, but the frames still advance.
    if (auto* image = gameObject().getComponent<ui::Image>()) image->picture = animation_->frames[frame].sprite;
}

}  // namespace platform
