#pragma once
// CollectableSpawner: a guidance line from a set start (`Player`) to a set goal (`Target`),
// redrawn along the walkable route every `PathUpdateSpeed` seconds while the goal exists.
// Starting it again replaces the loop that runs, so only one ever does.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/line_renderer.h"
#include "world/guidance_route.h"

namespace platform {
class Registry;
}

namespace game {

class CollectableSpawner : public platform::Component {
public:
    platform::Ref<platform::GameObject> Target;
    platform::Ref<platform::GameObject> Player;
    platform::Ref<platform::LineRenderer> Path;
    float PathHeightOffset = 1.25f;
    float PathUpdateSpeed = 0.25f;

    void start() override;
    void SpawnNewObject();

    static void registerType(platform::Registry& registry);

private:
    platform::Routine DrawPath();

    platform::RoutineId loop_;
    // The route object the loops reuse; it also remembers what was logged for this component.
    GuidanceRoute route_;
};

}  // namespace game
