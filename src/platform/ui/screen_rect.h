#pragma once
// Where a widget is: its rectangle in its canvas's units, or on the Screen in pixels from
// the bottom-left, found by walking up to the nearest Canvas. Objects without a
// RectTransform on the way fill their parent's rectangle. Empty when no Canvas is above.

#include "platform/ui/rect.h"

#include <optional>

namespace platform {
class GameObject;
}

namespace platform::ui {

class Canvas;

std::optional<Rect> canvasRectOf(const GameObject& object, const Canvas** canvas = nullptr);
std::optional<Rect> screenRectOf(const GameObject& object);

}  // namespace platform::ui
