#pragma once
// RectTransform: where a widget sits inside its parent's rectangle. The anchors are
// fractions of the parent (0,0 bottom-left, 1,1 top-right); the pivot is the point of the
// widget's own rectangle that anchoredPosition places, measured from the anchors; sizeDelta
// is how much bigger than the anchored area the widget is (its size when both anchors meet).
//
// The object's Transform follows the layout: its position is the pivot's point on the
// Screen, in pixels from the bottom-left, so game code can read where a widget is and fly
// things to it. Setting that position from code moves the widget there (its
// anchoredPosition follows); see layout_sync.h.

#include "platform/object/component.h"
#include "platform/ui/rect.h"

#include <glm/glm.hpp>

#include <optional>

namespace platform::ui {

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    // This widget's rectangle, in the same units as the parent's (canvas units).
    Rect rectIn(const Rect& parent) const;

private:
    friend struct LayoutSyncAccess;
    // The local position the layout last gave the Transform; another one now means the
    // game moved the widget.
    std::optional<glm::vec3> laidOutLocal_;
};

}  // namespace platform::ui
