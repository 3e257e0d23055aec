#pragma once
// FlashLoading: the first loading screen. It stays delayTime seconds, then loads the next
// scene in the background without showing its progress.

#include "platform/object/component.h"
#include "platform/runtime/routine.h"

namespace game {

class FlashLoading : public platform::Component {
public:
    float delayTime = 10;
    int sceneNoToLoad = 1;

    void start() override;
    platform::Routine WaitForFlashLoading(int value);
};

}  // namespace game
