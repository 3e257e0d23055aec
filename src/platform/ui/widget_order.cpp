/*
 * Lists the shown widgets by walking each loaded scene's tree into one group per outermost canvas,
 * then sorting the groups and joining them. The rectangle and scale are passed down by value, so
 * siblings do not affect each other.
 */
#include "platform/ui/widget_order.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace platform {
namespace {

// The widgets of one outermost canvas, in tree order.
struct CanvasGroup {
    int sortingOrder = 0;
    std::vector<PlacedWidget> widgets;
};

void visit(GameObject& object, const ui::Canvas* canvas, ui::Rect rect, float scale, std::vector<CanvasGroup>& groups) {
    // Returning here drops the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.isDestroyRequested()) return;
    if (const auto* own = object.getComponent<ui::Canvas>()) {
        // A nested canvas opens no group, so its own sortingOrder has no effect; its rectangle and
        // scale still apply below it.
        if (!canvas) groups.push_back({own->sortingOrder, {}});
        canvas = own;
        rect = own->rect();
        scale = own->scaleFactor();
    } else if (canvas) {
        if (const auto* layout = object.getComponent<ui::RectTransform>()) rect = layout->rectIn(rect);
    }
    // An outer canvas's tree is finished before the next group opens, so the last group is the
    // right one.
    if (canvas)
        groups.back().widgets.push_back(
            {&object, canvas, {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale}, scale});
    for (const auto& child : object.children()) visit(*child, canvas, rect, scale, groups);
}

}  // namespace

std::vector<PlacedWidget> widgetsInDrawOrder(Engine& engine) {
    std::vector<CanvasGroup> groups;
    for (Scene* scene : engine.scenes().loadedScenes())
        for (const auto& root : scene->roots()) visit(*root, nullptr, {}, 1, groups);
    // Stable, so canvases with equal sortingOrder keep the order they were found in.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const CanvasGroup& a, const CanvasGroup& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<PlacedWidget> out;
    for (auto& group : groups) out.insert(out.end(), group.widgets.begin(), group.widgets.end());
    return out;
}

}  // namespace platform
