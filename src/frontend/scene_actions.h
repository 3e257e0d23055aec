#pragma once
// SceneActions: raises scene-configured event lists whenever any scene finishes loading
// or is unloaded, for as long as it is enabled.

#include "platform/content/event_list.h"
#include "platform/object/component.h"

namespace game {

class SceneActions : public platform::Component {
public:
    platform::EventList OnLevelLoaded;
    platform::EventList OnLevelUnloaded;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void stopListening();
    int loadedListener_ = 0;
    int unloadedListener_ = 0;
};

}  // namespace game
