/*
 * Sets an image's fill amount, held between 0 and 1.
 */
#include "platform/ui/image.h"

#include "platform/log/log.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void Image::setFillAmount(float amount) {
    // Refused first, because clamp would let NaN through.
    if (std::isnan(amount)) {
        log::error("image '{}' cannot be filled to NaN; it stays at {}", name(), fillAmount_);
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace platform::ui
