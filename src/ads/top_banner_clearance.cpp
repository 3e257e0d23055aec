#include "ads/top_banner_clearance.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"

#include <algorithm>

namespace game {

void TopBannerClearance::start() {
    rect_ = gameObject().getComponent<platform::ui::RectTransform>();
    for (platform::GameObject* o = &gameObject(); o && !canvas_; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        canvas_ = o->getComponent<platform::ui::Canvas>();
    if (!rect_ || !canvas_) {
        platform::log::error("TopBannerClearance on '{}': it needs a RectTransform under a Canvas", gameObject().name());
        return;
    }
    if (rect_->anchorMin.y != 1 || rect_->anchorMax.y != 1)
        platform::log::warning("TopBannerClearance on '{}': the widget is not anchored to the top", gameObject().name());
    rest_ = rect_->anchoredPosition;
    place();
}

void TopBannerClearance::update() {
    // Only a change of scale (a resized window) can change what is needed.
    if (canvas_ && canvas_->scaleFactor() != placedForScale_) place();
}

void TopBannerClearance::place() {
    if (!rect_ || !canvas_) return;
    placedForScale_ = canvas_->scaleFactor();
    // How far below the top the widget's top edge sits where the scene put it, and how far
    // below it must sit to clear the banner, both in canvas units.
    const float restingDepth = -(rest_.y + rect_->sizeDelta.y * (1 - rect_->pivot.y));
    const float needed = bannerHeight / placedForScale_ + margin;
    rect_->anchoredPosition = rest_ - glm::vec2(0, std::max(0.0f, needed - restingDepth));
}

}  // namespace game
