#include "platform/object/component.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (on) engine().activateComponent(*this);
    else engine().deactivateComponent(*this, false);
}

RoutineId Component::startRoutine(Routine routine) {
    if (!owner_->activeInHierarchy() || destroyRequested_) {
        log::warning("'{}' is hidden or going away; its routine does not start", owner_->name());
        return {};
    }
    return engine().scheduler().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineId id) { engine().scheduler().stop(id); }
void Component::stopAllRoutines() { engine().scheduler().stopAll(*this); }

CallId Component::callLater(std::function<void()> call, double delay, std::string name) {
    return engine().scheduler().call(std::move(call), delay, -1, this, std::move(name));
}

CallId Component::callRepeating(std::function<void()> call, double firstDelay, double period,
                                std::string name) {
    return engine().scheduler().call(std::move(call), firstDelay, std::max(0.0, period), this,
                                     std::move(name));
}

void Component::cancelCall(CallId id) { engine().scheduler().cancel(id); }
void Component::cancelCalls(std::string_view name) { engine().scheduler().cancelNamed(*this, name); }
void Component::cancelAllCalls() { engine().scheduler().cancelAll(*this); }
bool Component::isCalling(std::string_view name) const {
    return engine().scheduler().isCalling(*this, name);
}

}  // namespace platform
