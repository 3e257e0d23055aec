/*
 * Works out a widget's rectangle by climbing to the nearest Canvas, then applying each layout on
 * the way back down; the screen version scales that result to pixels.
 */
#include "platform/ui/screen_rect.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <vector>

namespace platform::ui {

std::optional<Rect> canvasRectOf(const GameObject& object, const Canvas** canvasOut) {
    std::vector<const GameObject*> chain;  // from the object up to, not including, the canvas
    const Canvas* canvas = nullptr;
    for (const GameObject* at = &object; at; at = at->parent()) {
        // The object itself is tried first: one with its own Canvas leaves the chain empty and
        // gets the canvas's rectangle.
        if ((canvas = at->getComponent<Canvas>())) break;
        chain.push_back(at);
    }
    if (!canvas) return std::nullopt;
    Rect rect = canvas->rect();
    // Walked backwards, outermost first, because each rectIn() needs the finished rectangle of the
    // parent.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const auto* layout = (*it)->getComponent<RectTransform>()) rect = layout->rectIn(rect);
    if (canvasOut) *canvasOut = canvas;
    return rect;
}

std::optional<Rect> screenRectOf(const GameObject& object) {
    const Canvas* canvas = nullptr;
    auto rect = canvasRectOf(object, &canvas);
    if (!rect) return std::nullopt;
    const float scale = canvas->scaleFactor();
    return Rect{rect->x * scale, rect->y * scale, rect->width * scale, rect->height * scale};
}

}  // namespace platform::ui
