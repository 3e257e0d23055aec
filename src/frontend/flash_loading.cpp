#include "frontend/flash_loading.h"

#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"

namespace game {

void FlashLoading::start() { startRoutine(WaitForFlashLoading(sceneNoToLoad)); }

platform::Routine FlashLoading::WaitForFlashLoading(int value) {
    co_await wait(delayTime);
    engine().scenes().loadSceneAsync(value);
}

}  // namespace game
