#pragma once
// Toggle: an on/off control, such as the music, sound and vibration settings. A change of
// state raises onValueChanged with the toggle as the sender (calls bound with "@sender"
// receive it and read isOn()); setting the state it already has raises nothing.

#include "platform/content/event_list.h"
#include "platform/ui/selectable.h"

namespace platform {
class Registry;
}

namespace platform::ui {

class Toggle : public Selectable {
public:
    EventList onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

private:
    friend void registerTypes(Registry& registry);
    bool isOn_ = false;
};

}  // namespace platform::ui
