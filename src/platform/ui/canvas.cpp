/*
 * Derives the canvas scale from the ratios of screen to reference size, and the canvas size by
 * dividing the screen by that scale.
 */
#include "platform/ui/canvas.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Canvas::scaleFactor() const {
    const glm::vec2 ref = referenceResolution;
    // Negated so that NaN is refused as well.
    if (!(ref.x > 0) || !(ref.y > 0)) {
        log::error("canvas '{}' has a reference resolution of {} × {}; it is drawn unscaled", name(), ref.x, ref.y);
        return 1.0f;
    }
    const float byWidth = std::log2(static_cast<float>(Screen::width()) / ref.x);
    const float byHeight = std::log2(static_cast<float>(Screen::height()) / ref.y);
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::exp2(std::min(byWidth, byHeight));
    case ScreenMatchMode::Shrink: return std::exp2(std::max(byWidth, byHeight));
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::isnan(matchWidthOrHeight) ? 0.5f : glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms weighs doubling and halving equally: ratios of 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Rect Canvas::rect() const {
    const float scale = scaleFactor();
    return {0, 0, static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

}  // namespace platform::ui
