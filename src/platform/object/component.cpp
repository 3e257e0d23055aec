/*
 * Passes a component's requests on to its object and its world. Routines and calls are registered
 * with the component itself, which lets the world stop them as a group. Apart from setEnabled(),
 * these methods need an owner, so they work only once the component is attached.
 */
#include "platform/object/component.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"

#include <algorithm>
#include "platform/object/world.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an owner or on a hidden object only the flag changes; activateComponent() is called
    // later, on attaching or showing.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (on) world().activateComponent(*this);
    else world().deactivateComponent(*this, false);
}

RoutineId Component::startRoutine(Routine routine) {
    // A disabled component on an active object passes this check.
    if (!owner_->activeInHierarchy() || destroyRequested_) {
        log::warning("'{}' is hidden or going away; its routine does not start", owner_->name());
        return {};
    }
    return world().startRoutine(std::move(routine), *this);
}

void Component::stopRoutine(RoutineId id) { world().stopRoutine(id); }
void Component::stopAllRoutines() { world().stopAllRoutines(*this); }

CallId Component::callLater(std::function<void()> call, double delay, std::string name) {
    return world().call(std::move(call), delay, -1, *this, std::move(name));
}

CallId Component::callRepeating(std::function<void()> call, double firstDelay, double period,
                                std::string name) {
    // A negative period becomes 0 because callLater() passes -1 for a call that does not repeat;
    // -2.5 is sent as 0.0.
    return world().call(std::move(call), firstDelay, std::max(0.0, period), *this, std::move(name));
}

void Component::cancelCall(CallId id) { world().cancelCall(id); }
void Component::cancelCalls(std::string_view name) { world().cancelCalls(*this, name); }
void Component::cancelAllCalls() { world().cancelAllCalls(*this); }
bool Component::isCalling(std::string_view name) const {
    return world().isCalling(*this, name);
}

}  // namespace platform
