#pragma once
// TrailEffect: the wolf's trail, switched on and off by the stored trail setting. A change
// of the setting is applied once, in whichever scene holds the trail, after the frame's
// movement.

#include "platform/effects/trail.h"

namespace game {

class TrailEffect : public platform::Trail {
public:
    void lateUpdate() override;

private:
    // Set while switched off, so the ribbon starts afresh when switched on again.
    bool wasInactive_ = false;
};

}  // namespace game
