#include "level/trail_effect.h"

#include "core/util.h"

namespace game {

void TrailEffect::lateUpdate() {
    if (Util::IsChangeHeapen) {
        Util::IsChangeHeapen = false;
        if (Util::IsTrailEffect) {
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
