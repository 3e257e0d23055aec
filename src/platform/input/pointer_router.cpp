/*
 * Decides which widget a pointer press belongs to and keeps that pairing until release.
 * pointerDown() hit-tests and records the target, pointerMove() goes to the recorded target
 * wherever the pointer now is, and pointerUp() ends the pairing and triggers buttons and toggles.
 * The shared map from pointer id to object also answers isHeld() and isCaptured().
 */
#include "platform/input/pointer_router.h"

#include "platform/input/joystick.h"
#include "platform/object/game_object.h"
#include "platform/ui/widget_order.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

#include <algorithm>

namespace platform {
namespace {

std::map<int, Ref<GameObject>>& held() {
    static std::map<int, Ref<GameObject>> pointers;
    return pointers;
}

// The widget on the object that a pointer can use; null when it has none.
Component* pressable(const GameObject& object) {
    // The order matters when an object has several of these: the first one found stands for it.
    if (auto* b = object.getComponent<ui::Button>()) return b;
    if (auto* t = object.getComponent<ui::Toggle>()) return t;
    if (auto* s = object.getComponent<ui::Slider>()) return s;
    if (auto* j = object.getComponent<Joystick>()) return j;
    return nullptr;
}

bool usable(Component& widget) {
    if (auto* s = dynamic_cast<ui::Selectable*>(&widget)) return s->isInteractable();
    return widget.isActiveAndEnabled();
}

// The pressable widget the object belongs to: itself or an ancestor below its canvas.
Component* owningWidget(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        // Tested before the canvas check, so a widget on the canvas object itself still counts.
        if (Component* w = pressable(*at)) return w;
        if (at->getComponent<ui::Canvas>()) break;
    }
    return nullptr;
}

bool blocksPointer(const GameObject& object) {
    const auto* image = object.getComponent<ui::Image>();
    return image && image->isActiveAndEnabled() && image->color.a > 0.0f;
}

void slideTo(ui::Slider& slider, glm::vec2 point) {
    const auto rect = ui::screenRectOf(slider.gameObject());
    if (!rect || !(rect->width > 0)) return;
    // With x 100, width 200 and a range of 0 to 10, a point at 150 gives t 0.25 and the value 2.5.
    // Points beyond either end are clamped to it.
    const float t = std::clamp((point.x - rect->x) / rect->width, 0.0f, 1.0f);
    slider.setValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

}  // namespace

GameObject* PointerRouter::hitTest(Engine& engine, glm::vec2 point) {
    const auto widgets = widgetsInDrawOrder(engine);
    // Walks the draw order backwards, so what is drawn last, on top, is tried first.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (!it->screenRect.contains(point)) continue;
        Component* widget = owningWidget(*it->object);
        if (widget) {
            if (usable(*widget)) return &widget->gameObject();
            continue;  // a widget that cannot be used now lets the press through
        }
        // A visible image that belongs to no widget stops the press from reaching what lies below
        // it.
        if (blocksPointer(*it->object)) return nullptr;
    }
    return nullptr;
}

void PointerRouter::pointerDown(Engine& engine, int pointer, glm::vec2 point) {
    GameObject* target = hitTest(engine, point);
    // An old pairing is dropped even when the new press hits nothing, so later moves cannot reach
    // the previous widget.
    held().erase(pointer);
    if (!target) return;
    held()[pointer] = Ref<GameObject>(target);
    if (auto* j = target->getComponent<Joystick>()) j->press(pointer, point);
    else if (auto* s = target->getComponent<ui::Slider>()) slideTo(*s, point);
}

void PointerRouter::pointerMove(Engine&, int pointer, glm::vec2 point) {
    auto it = held().find(pointer);
    // The entry can outlast its object, so the reference is tested before use.
    if (it == held().end() || !it->second) return;
    GameObject& target = *it->second;
    if (auto* j = target.getComponent<Joystick>()) j->drag(pointer, point);
    else if (auto* s = target.getComponent<ui::Slider>(); s && s->isInteractable()) slideTo(*s, point);
}

void PointerRouter::pointerUp(Engine& engine, int pointer, glm::vec2 point) {
    auto it = held().find(pointer);
    if (it == held().end()) return;
    // Copied and erased before anything is triggered, so the pointer no longer counts as held
    // while a click runs.
    Ref<GameObject> target = it->second;
    held().erase(it);
    if (!target) return;
    if (auto* j = target->getComponent<Joystick>()) {
        // A joystick is let go wherever the pointer ends up, or it would stay tilted.
        j->release(pointer);
        return;
    }
    // A press counts only when let go over the widget it went down on.
    if (hitTest(engine, point) != target.get()) return;
    if (auto* b = target->getComponent<ui::Button>()) b->click();
    else if (auto* t = target->getComponent<ui::Toggle>(); t && t->isInteractable()) t->setIsOn(!t->isOn());
}

bool PointerRouter::isHeld(const GameObject& object) {
    for (const auto& [pointer, target] : held())
        if (target.get() == &object) return true;
    return false;
}

bool PointerRouter::isCaptured(int pointer) {
    auto it = held().find(pointer);
    return it != held().end() && it->second;
}

void PointerRouter::reset() {
    // Joysticks are released so they return to centre; held buttons and toggles are dropped
    // without being triggered.
    for (auto& [pointer, target] : held())
        if (target)
            if (auto* j = target->getComponent<Joystick>()) j->release(pointer);
    held().clear();
}

}  // namespace platform
