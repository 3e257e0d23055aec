#pragma once
// Selectable: what the widgets a player touches (buttons, toggles, sliders) share — an
// interactable flag, and whether a player could use the widget right now.

#include "platform/object/component.h"

namespace platform::ui {

class Selectable : public Component {
public:
    bool interactable = true;

    // Interactable, enabled, and on an object shown in the hierarchy.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace platform::ui
