#include "platform/ui/layout_sync.h"

#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_rect.h"

#include <cmath>

namespace platform::ui {

struct LayoutSyncAccess {
    static std::optional<glm::vec3>& laidOut(RectTransform& layout) { return layout.laidOutLocal_; }
};

namespace {

// Moves closer than this (in pixels) are rounding, not the game.
constexpr float kMovedBy = 1e-3f;

glm::vec2 pivotOnScreen(const RectTransform& layout, const Rect& parent, float scale) {
    const Rect r = layout.rectIn(parent);
    return (r.min() + r.size() * layout.pivot) * scale;
}

bool moved(glm::vec3 now, glm::vec3 before) {
    return std::abs(now.x - before.x) > kMovedBy || std::abs(now.y - before.y) > kMovedBy;
}

void sync(GameObject& object, const Canvas* canvas, Rect rect, float scale) {
    if (object.isDestroyRequested()) return;
    if (const auto* own = object.getComponent<Canvas>()) {
        canvas = own;
        rect = own->rect();
        scale = own->scaleFactor();
    } else if (canvas) {
        if (auto* layout = object.getComponent<RectTransform>()) {
            Transform& transform = object.transform();
            auto& laidOut = LayoutSyncAccess::laidOut(*layout);
            glm::vec2 pivot = pivotOnScreen(*layout, rect, scale);
            if (laidOut && moved(transform.localPosition(), *laidOut) && scale > 0) {
                // The game put the widget somewhere: the layout takes it from there.
                const glm::vec3 wanted = transform.position();
                layout->anchoredPosition += (glm::vec2(wanted) - pivot) / scale;
                pivot = pivotOnScreen(*layout, rect, scale);
            }
            const glm::vec3 at = transform.position();
            if (std::abs(at.x - pivot.x) > kMovedBy || std::abs(at.y - pivot.y) > kMovedBy)
                transform.setPosition({pivot.x, pivot.y, at.z});
            laidOut = transform.localPosition();
            rect = layout->rectIn(rect);
        }
    }
    for (const auto& child : object.children()) sync(*child, canvas, rect, scale);
}

}  // namespace

void syncLayoutTransforms(GameObject& object) {
    // The canvas and rectangle this object is laid out in, from the objects above it.
    const GameObject* parent = object.parent();
    const Canvas* canvas = nullptr;
    Rect rect;
    float scale = 1;
    if (parent) {
        if (auto parentRect = canvasRectOf(*parent, &canvas)) {
            rect = *parentRect;
            scale = canvas->scaleFactor();
        }
    }
    sync(object, canvas, rect, scale);
}

void syncLayoutTransforms(Engine& engine) {
    engine.scenes().forEachLoadedScene([](Scene& scene) {
        for (const auto& root : scene.roots()) sync(*root, nullptr, {}, 1);
    });
}

LayoutSync& LayoutSync::of(Engine& engine) { return engine.attachment<LayoutSync>(); }

LayoutSync::LayoutSync(Engine& engine)
    : engine_(engine),
      // Widgets moved this frame are drawn where they went.
      phaseHook_(engine.addPhaseHook(FramePhase::BeforeRender, [&engine] { syncLayoutTransforms(engine); })),
      // Widgets wake already in place: their Transforms stand where the layout puts them.
      buildHook_(engine.addBuildHook([](GameObject& top) { syncLayoutTransforms(top); })) {}

LayoutSync::~LayoutSync() {
    engine_.removePhaseHook(phaseHook_);
    engine_.removeBuildHook(buildHook_);
}

}  // namespace platform::ui
