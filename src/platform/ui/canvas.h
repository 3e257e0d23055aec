#pragma once
// Canvas: the root of a screen layout. Widgets below it are laid out in canvas units for
// its reference resolution and scaled to the Screen: matchWidthOrHeight 0 scales by the
// width ratio, 1 by the height ratio, and values between blend the two (logarithmically),
// so a screen of another shape gets a canvas that is wider or taller than the reference.
// With screenMatchMode Expand the canvas is never smaller than the reference in either
// direction, so a layout made for the reference fits any screen shape and size; Shrink
// never lets it be larger (the layout overflows the screen's shorter side).
// Canvases draw in sortingOrder, higher on top; canvases of the same order draw in scene
// order.

#include "platform/object/component.h"
#include "platform/ui/rect.h"

#include <glm/glm.hpp>

namespace platform::ui {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit on the current Screen (1 when the reference resolution
    // is not a positive size, which is logged as an error).
    float scaleFactor() const;
    // The whole canvas in canvas units, from (0, 0).
    Rect rect() const;
};

}  // namespace platform::ui
