#pragma once
// ColliderActions: raises scene-configured event lists when a body of the observed tag
// enters, stays in or leaves its trigger volume, for the kinds of contact the scene
// switches on, and can remove the body it last saw.

#include "platform/content/event_list.h"
#include "platform/object/component.h"
#include "platform/physics/collider.h"

#include <string>
#include <vector>

namespace game {

class ColliderActions : public platform::Component {
public:
    // Exact, case-sensitive.
    std::string ObservedTag;
    platform::EventList EnterEvent;
    platform::EventList ExitEvent;
    platform::EventList StayEvent;
    // The last body of the observed tag that entered or stayed.
    platform::Ref<platform::Collider> Player;
    // The same for flat (2D) contacts, which this engine's physics does not make: it stays
    // empty unless a scene or script sets it.
    platform::Ref<platform::Collider> Player2D;
    // [0] enter, [1] exit, [2] stay; a missing switch is off.
    std::vector<bool> ShowCallBackEvents = std::vector<bool>(3, false);
    // Where ObservedTag stands in the editor's tag list; not used when playing.
    int TagIndex = 0;

    void wake() override;
    void onContactBegin(platform::Collider& other) override;
    void onContactStay(platform::Collider& other) override;
    void onContactEnd(platform::Collider& other) override;

    void DestroyPlayer(float time);
    void Destroy2DPlayer(float time);

private:
    bool isOn(std::size_t kind) const;
    bool observes(const platform::Collider& other) const;
    void destroyLater(const platform::Ref<platform::Collider>& body, float time, const char* which);
};

}  // namespace game
