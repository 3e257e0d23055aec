/*
 * Hands the trail setting over through two Util flags: storeTrailSetting raises the change mark,
 * and the next lateUpdate clears it and applies the setting.
 */
#include "level/trail_effect.h"

#include "core/util.h"

namespace game {

void storeTrailSetting(bool wanted) {
    Util::IsChangeHeapen = true;
    Util::IsTrailEffect = wanted;
}

void TrailEffect::start() {
    emitting = Util::IsTrailEffect;
    wasInactive_ = !emitting;
}

void TrailEffect::lateUpdate() {
    if (Util::IsChangeHeapen) {
        Util::IsChangeHeapen = false;
        if (Util::IsTrailEffect) {
            // Storing true twice leaves a running ribbon whole.
            if (wasInactive_) clear();
            wasInactive_ = false;
            emitting = true;
        } else {
            emitting = false;
            wasInactive_ = true;
        }
    }
    record();
}

}  // namespace game
