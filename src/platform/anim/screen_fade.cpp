/*
 * Drives an Image's alpha from the state and play count of the Animator beside it. Each
 * lateUpdate() checks through ready() that both are there, restarts or advances the fade clock,
 * and turns it into an opacity with alphaAt().
 */
#include "platform/anim/screen_fade.h"

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace platform {

float ScreenFade::alphaAt(double t) const {
    // Negative durations count as zero. A zero duration skips its branch, so nothing divides by
    // zero. With both at 0.5, t = 0.25 gives 0.5, t = 0.5 gives 1 and t = 0.75 gives 0.5 again.
    const double in = std::max(0.0f, fadeIn);
    const double out = std::max(0.0f, fadeOut);
    if (t < 0) return 0;
    if (t < in) return static_cast<float>(t / in);
    if (t < in + out) return static_cast<float>(1 - (t - in) / out);
    return 0;
}

bool ScreenFade::ready() {
    if (gameObject().getComponent<Animator>() != nullptr && gameObject().getComponent<ui::Image>() != nullptr)
        return true;
    if (!warned_)
        log::warning("ScreenFade on {}: it needs an Animator and an Image on the same object; it stays clear",
                     gameObject().path());
    warned_ = true;
    return false;
}

void ScreenFade::wake() { ready(); }

void ScreenFade::lateUpdate() {
    if (!ready()) return;
    const Animator* animator = gameObject().getComponent<Animator>();
    ui::Image* image = gameObject().getComponent<ui::Image>();
    const bool fading = animator->currentState() == fadeState;
    // Replaying the same state leaves currentState() unchanged, so the play count is what reveals
    // the restart.
    if (fading && (!fading_ || animator->playCount() != plays_)) {
        time_ = 0;  // the fade starts (again)
    } else if (fading) {
        time_ += engine().deltaTime();
    }
    fading_ = fading;
    plays_ = animator->playCount();
    alpha_ = fading ? alphaAt(time_) : 0.0f;
    image->color.a = alpha_;
}

}  // namespace platform
