#pragma once
// Button: a control that raises onClick when pressed, with the button as the sender.

#include "platform/content/event_list.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class Button : public Selectable {
public:
    EventList onClick;

    // Raises onClick when the button is interactable, enabled and shown in the hierarchy;
    // true when it did.
    bool click();
};

}  // namespace platform::ui
