/*
 * Stores the new state before notifying, so listeners read it.
 */
#include "platform/ui/toggle.h"

namespace platform::ui {

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged.invoke(this);
}

}  // namespace platform::ui
