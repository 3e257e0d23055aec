#pragma once
// PathDrawScript: the guidance line to the goal it sits under. A few times a second it
// draws the walkable route from the object tagged `playerTag` (the wolf) to its parent
// object, raised a little off the ground, until the component is disabled. At start it
// shows its first child only while the player has the guidance switched on.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/line_renderer.h"
#include "world/guidance_route.h"

#include <string>

namespace platform {
class Registry;
}

namespace game {

class PathDrawScript : public platform::Component {
public:
    std::string playerTag = "StartPathPoint";
    platform::Ref<platform::LineRenderer> Path;
    float PathHeightOffset = 0;
    float PathUpdateSpeed = 0.25f;

    void start() override;
    // Starts a refresh loop (each call adds one).
    void SpawnNewObject();

    static void registerType(platform::Registry& registry);

private:
    platform::Routine DrawPath();
    platform::GameObject* startPoint();

    platform::RoutineId loop_;
    // The route object the loops reuse; it also remembers what was logged for this component.
    GuidanceRoute route_;
    platform::Ref<platform::GameObject> start_;
};

}  // namespace game
