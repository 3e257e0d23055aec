#pragma once
// TrailEffect: the wolf's trail, switched on and off by the stored trail setting. A change
// of the setting is applied once, in whichever scene holds the trail, after the frame's
// movement; a trail that starts (a new level) follows the stored setting.

#include "platform/effects/trail.h"

namespace game {

// Stores the trail setting and marks the change for the trail to apply.
void storeTrailSetting(bool wanted);

class TrailEffect : public platform::Trail {
public:
    void start() override;
    void lateUpdate() override;

private:
    // Set while switched off, so the ribbon starts afresh when switched on again.
    bool wasInactive_ = false;
};

}  // namespace game
