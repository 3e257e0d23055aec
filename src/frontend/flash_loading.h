#pragma once
// FlashLoading: the first loading screen. It stays delayTime seconds, then loads the next
// scene in the background. Its progress bar, when it has one, fills from empty to full
// over the wait, so the player sees the screen getting on.

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"

namespace game {

class FlashLoading : public platform::Component {
public:
    float delayTime = 10;
    int sceneNoToLoad = 1;
    // A filled image (a horizontal bar); may be unset.
    platform::Ref<platform::ui::Image> progressBar;

    void start() override;
    void update() override;
    platform::Routine WaitForFlashLoading(int value);

private:
    double startedAt_ = 0;
};

}  // namespace game
