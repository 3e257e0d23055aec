/*
 * Walks the loaded scenes' trees and lists what lies under a canvas, parents before children, so
 * children draw on top. The walk passes rects down in canvas units, and a hidden or dying object
 * ends its whole branch.
 */
#include "platform/render/widget_order.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

void visit(GameObject& object, const ui::Canvas* canvas, ui::Rect rect, float scale, std::vector<PlacedWidget>& out) {
    if (!object.activeInHierarchy() || object.isDestroyRequested()) return;
    if (const auto* own = object.getComponent<ui::Canvas>()) {
        canvas = own;
        rect = own->rect();
        scale = own->scaleFactor();
    } else if (canvas) {
        if (const auto* layout = object.getComponent<ui::RectTransform>()) rect = layout->rectIn(rect);
    }
    // Only the stored copy is in pixels: at scale 2 a rect of 100 by 50 goes out as 200 by 100,
    // while children still get 100 by 50.
    if (canvas) out.push_back({&object, canvas, {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale}, scale});
    for (const auto& child : object.children()) visit(*child, canvas, rect, scale, out);
}

}  // namespace

std::vector<PlacedWidget> widgetsInDrawOrder(Engine& engine) {
    std::vector<PlacedWidget> out;
    for (Scene* scene : engine.scenes().loadedScenes())
        for (const auto& root : scene->roots()) visit(*root, nullptr, {}, 1, out);
    return out;
}

}  // namespace platform
