#pragma once
// CollectableSpawner: a guidance line from a set start (`Player`) to a set goal (`Target`),
// redrawn along the walkable route every `PathUpdateSpeed` seconds while the goal exists.
// Starting it again replaces the loop that runs, so only one ever does.

#include "platform/object/game_object.h"
#include "world/guidance_path.h"

namespace platform {
class Registry;
}

namespace game {

class CollectableSpawner : public GuidancePath {
public:
    platform::Ref<platform::GameObject> Target;
    platform::Ref<platform::GameObject> Player;

    CollectableSpawner() : GuidancePath("CollectableSpawner", 1.25f, true) {}
    void start() override { SpawnNewObject(); }

    static void registerType(platform::Registry& registry);

protected:
    bool keepsGoing() override { return static_cast<bool>(Target); }
    bool ends(glm::vec3& start, glm::vec3& end) override;
    void loopStarts() override;

private:
    bool warnedNoPlayer_ = false;
};

}  // namespace game
