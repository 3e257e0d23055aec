/*
 * Runs a timed wait and a progress bar side by side: start() notes the time and starts the routine
 * that loads the scene, while update() works the bar out from the same clock. The bar follows the
 * wait, not the loading.
 */
#include "frontend/flash_loading.h"

#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace game {

void FlashLoading::start() {
    startedAt_ = engine().time();
    if (progressBar) progressBar->setFillAmount(0);
    startRoutine(WaitForFlashLoading(sceneNoToLoad));
}

void FlashLoading::update() {
    if (!progressBar) return;
    const double waited = engine().time() - startedAt_;
    // No wait at all: the next scene is already on its way.
    const double shown = delayTime > 0 ? waited / delayTime : 1.0;
    // With a delay of 10, 4 seconds waited give 0.4; the clamp keeps the bar full if updates go on
    // after the wait.
    progressBar->setFillAmount(static_cast<float>(std::clamp(shown, 0.0, 1.0)));
}

platform::Routine FlashLoading::WaitForFlashLoading(int value) {
    co_await wait(delayTime);
    engine().scenes().loadSceneAsync(value);
}

}  // namespace game
