#pragma once
// WaypointIndicator: one on-screen marker pointing at a goal. It shows its marker object
// while the run's shared indicator state is shown, and listens while it is alive.

#include "platform/object/component.h"
#include "platform/object/game_object.h"

namespace platform {

class WaypointIndicator : public Component {
public:
    // The on-screen marker this indicator shows and hides.
    Ref<GameObject> marker;
    // The goal the marker points at.
    Ref<GameObject> target;

    void wake() override;
    void onDestroy() override;

private:
    void apply(bool visible);
    int listenerId_ = 0;
};

}  // namespace platform
