/*
 * Finds a widget's two anchor points in its parent, sizes it from the gap between them, and places
 * it by its pivot.
 */
#include "platform/ui/rect_transform.h"

namespace platform::ui {

Rect RectTransform::rectIn(const Rect& parent) const {
    const glm::vec2 anchorLow = parent.min() + parent.size() * anchorMin;
    const glm::vec2 anchorHigh = parent.min() + parent.size() * anchorMax;
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
    // With the default fields in a 1920 × 1080 parent at (0, 0), the pivot lands on (960, 540) and
    // the corner on (910, 490).
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const glm::vec2 low = pivotAt - size * pivot;
    return {low.x, low.y, size.x, size.y};
}

}  // namespace platform::ui
