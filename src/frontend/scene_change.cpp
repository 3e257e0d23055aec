/*
 * Hands the configured build index to the scene manager; only loading uses the mode.
 */
#include "frontend/scene_change.h"

#include "platform/runtime/engine.h"

namespace game {

void SceneChange::LoadScene() { engine().scenes().loadScene(SceneBuildIndex, mode); }

void SceneChange::UnloadScene() { engine().scenes().unloadSceneAsync(SceneBuildIndex); }

}  // namespace game
