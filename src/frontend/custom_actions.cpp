/*
 * Each InvokeCustomEvent() starts its own routine, which waits DelayTime seconds and then raises
 * OnCustomEvent.
 */
#include "frontend/custom_actions.h"

namespace game {

void CustomActions::InvokeCustomEvent() { startRoutine(raiseLater()); }

platform::Routine CustomActions::raiseLater() {
    co_await wait(DelayTime);
    OnCustomEvent.invoke(this);
}

}  // namespace game
