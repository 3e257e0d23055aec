/*
 * Raises onClick only while the button is interactable, and reports whether it did.
 */
#include "platform/ui/button.h"

namespace platform::ui {

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke(this);
    return true;
}

}  // namespace platform::ui
