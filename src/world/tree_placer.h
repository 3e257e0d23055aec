#pragma once
// TreePlacer: scatters copies of one tree over a terrain once, when the level starts: at
// random spots of the terrain's area, dropped onto the ground where a ray straight down
// meets it, each turned and sized at random. The terrain is expected at the world origin.

#include "platform/content/template.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/terrain.h"

#include <memory>

namespace platform {
class Registry;
}

namespace game {

class TreePlacer : public platform::Component {
public:
    std::shared_ptr<const platform::Template> treeTemplate;
    platform::Ref<platform::Terrain> terrain;
    int numberOfTrees = 50;
    float minSize = 0.8f;
    float maxSize = 1.2f;

    void start() override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
