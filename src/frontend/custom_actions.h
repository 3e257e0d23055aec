#pragma once
// CustomActions: raises a scene-configured event list a set time after it is asked to;
// every request waits on its own, so two close together raise the list twice.

#include "platform/content/event_list.h"
#include "platform/object/component.h"
#include "platform/runtime/routine.h"

namespace game {

class CustomActions : public platform::Component {
public:
    float DelayTime = 0;
    platform::EventList OnCustomEvent;

    void InvokeCustomEvent();

private:
    platform::Routine raiseLater();
};

}  // namespace game
