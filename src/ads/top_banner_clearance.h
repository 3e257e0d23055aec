#pragma once
// TopBannerClearance: keeps a widget at the top of the screen clear of the top banner.
// A banner keeps its size in pixels while the layout scales with the screen, so on a
// small or narrow screen the top row of the HUD would slide under it; this moves its
// widget down just far enough, and back up where there is room.

#include "platform/object/component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <glm/vec2.hpp>

namespace game {

class TopBannerClearance : public platform::Component {
public:
    // The banner's height in pixels (the standard banner's unless set).
    float bannerHeight = 50;
    // Room kept between the banner and the widget's top edge, in canvas units.
    float margin = 10;

    void start() override;
    void update() override;

private:
    void place();
    platform::Ref<platform::ui::RectTransform> rect_;
    platform::Ref<platform::ui::Canvas> canvas_;
    glm::vec2 rest_{0, 0};
    float placedForScale_ = 0;
};

}  // namespace game
