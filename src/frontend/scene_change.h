#pragma once
// SceneChange: loads or unloads one scene by build index, for buttons and event lists.

#include "platform/object/component.h"
#include "platform/scenes/scene_manager.h"

namespace game {

class SceneChange : public platform::Component {
public:
    int SceneBuildIndex = 0;
    // Single replaces every open scene; additive adds the scene to them.
    platform::LoadMode mode = platform::LoadMode::Single;

    void LoadScene();
    // Begins unloading; nothing waits for it.
    void UnloadScene();
};

}  // namespace game
