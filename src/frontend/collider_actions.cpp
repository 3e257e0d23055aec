/*
 * Filters trigger contacts by switch and by tag, then raises the event list for that kind of
 * contact. Enter and stay also remember the body, which DestroyPlayer() later removes through
 * destroyLater(). A scene that wants the removal therefore needs the enter or the stay switch on,
 * or has to set the body itself.
 */
#include "frontend/collider_actions.h"

#include "platform/log/log.h"
#include "platform/runtime/engine.h"

namespace game {
namespace {

// The values are positions in ShowCallBackEvents, so their order has to match the scene's
// switches.
enum Kind : std::size_t { kEnter = 0, kExit = 1, kStay = 2, kKinds = 3 };

}  // namespace

void ColliderActions::wake() {
    if (ShowCallBackEvents.size() != kKinds)
        platform::log::warning("ColliderActions on {}: ShowCallBackEvents holds {} switches instead of 3; a missing one is off",
                               gameObject().path(), ShowCallBackEvents.size());
    if (ObservedTag.empty())
        platform::log::warning("ColliderActions on {}: no ObservedTag is set; no body will match", gameObject().path());
}

bool ColliderActions::isOn(std::size_t kind) const {
    return kind < ShowCallBackEvents.size() && ShowCallBackEvents[kind];
}

bool ColliderActions::observes(const platform::Collider& other) const {
    return !ObservedTag.empty() && other.gameObject().compareTag(ObservedTag);
}

void ColliderActions::onContactBegin(platform::Collider& other) {
    if (!isOn(kEnter) || !observes(other)) return;
    // Stored before the event is raised, so that a handler in the list can already call
    // DestroyPlayer() for this body.
    Player = other;
    EnterEvent.invoke(this);
}

void ColliderActions::onContactStay(platform::Collider& other) {
    if (!isOn(kStay) || !observes(other)) return;
    Player = other;
    StayEvent.invoke(this);
}

void ColliderActions::onContactEnd(platform::Collider& other) {
    // Player is left alone here: after the body has gone out it can still be removed.
    if (!isOn(kExit) || !observes(other)) return;
    ExitEvent.invoke(this);
}

void ColliderActions::DestroyPlayer(float time) { destroyLater(Player, time, "Player"); }

void ColliderActions::Destroy2DPlayer(float time) { destroyLater(Player2D, time, "Player2D"); }

void ColliderActions::destroyLater(const platform::Ref<platform::Collider>& body, float time, const char* which) {
    if (!body) {
        platform::log::warning("ColliderActions on {}: no {} body has been seen; nothing is removed", gameObject().path(),
                               which);
        return;
    }
    // The object is fixed now, not when the time is up: if another body enters during the delay,
    // the first one is still the one removed. The reference is tested again in the callback
    // because the object may be gone by then.
    platform::Ref<platform::GameObject> target(body->gameObject());
    callLater(
        [target] {
            if (platform::GameObject* object = target.get()) object->engine().destroy(*object);
        },
        time);
}

}  // namespace game
