/*
 * Forwards the scene manager's loaded and unloaded notices to two event lists while the component
 * is enabled. Enabling registers one listener for each notice and keeps their ids; disabling or
 * destroying removes them.
 */
#include "frontend/scene_actions.h"

#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"

namespace game {

void SceneActions::onEnable() {
    // Old listeners go first, so a repeated enable cannot raise the lists twice for one scene.
    stopListening();
    // The callbacks hold a Ref and test it, because a scene change may destroy this component.
    platform::Ref<SceneActions> self(this);
    platform::SceneManager& scenes = engine().scenes();
    loadedListener_ = scenes.onSceneLoaded([self](platform::Scene&, platform::LoadMode) {
        if (SceneActions* actions = self.get()) actions->OnLevelLoaded.invoke(actions);
    });
    unloadedListener_ = scenes.onSceneUnloaded([self](platform::Scene&) {
        if (SceneActions* actions = self.get()) actions->OnLevelUnloaded.invoke(actions);
    });
}

void SceneActions::onDisable() { stopListening(); }

void SceneActions::onDestroy() { stopListening(); }

void SceneActions::stopListening() {
    platform::SceneManager& scenes = engine().scenes();
    if (loadedListener_ != 0) scenes.removeListener(loadedListener_);
    if (unloadedListener_ != 0) scenes.removeListener(unloadedListener_);
    // Zero means no listener, which makes a second call harmless when destruction follows
    // disabling.
    loadedListener_ = unloadedListener_ = 0;
}

}  // namespace game
