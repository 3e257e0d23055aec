/*
 * Swings a widget sideways around its resting position with a fading sine wave, one step per
 * frame, then puts it back. The shaking flag tells whether the stored resting position is in use.
 */
#include "frontend/widget_shake.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"
#include "platform/ui/rect_transform.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace game {

void WidgetShake::shake() {
    auto* rect = gameObject().getComponent<platform::ui::RectTransform>();
    if (!rect) {
        platform::log::error("WidgetShake on '{}': the object has no RectTransform", gameObject().name());
        return;
    }
    // During a shake the current position includes the swing, so storing it would shift the widget
    // for good.
    if (!shaking) rest_ = rect->anchoredPosition;
    // Two running shakes would both write the position.
    stopAllRoutines();
    startRoutine(shakeAway());
}

platform::Routine WidgetShake::shakeAway() {
    shaking = true;
    auto* rect = gameObject().getComponent<platform::ui::RectTransform>();
    const double began = engine().time();
    for (double t = 0; t < duration; t = engine().time() - began) {
        // With the default 0.35 seconds, t = 0.175 gives a fade of 0.5, so the widest swing is 9
        // units instead of 18.
        const float fade = 1.0f - static_cast<float>(t) / std::max(duration, 1e-3f);
        const float swing = std::sin(glm::two_pi<float>() * frequency * static_cast<float>(t));
        rect->anchoredPosition = rest_ + glm::vec2(distance * fade * swing, 0);
        co_await nextFrame();
    }
    rest();
}

void WidgetShake::rest() {
    // Without a shake, rest_ may be unset or outdated and would move the widget.
    if (!shaking) return;
    if (auto* rect = gameObject().getComponent<platform::ui::RectTransform>()) rect->anchoredPosition = rest_;
    shaking = false;
}

void WidgetShake::onDisable() { rest(); }

}  // namespace game
