#pragma once
// PathDrawScript: the guidance line to the goal it sits under. A few times a second it
// draws the walkable route from the object tagged `playerTag` (the wolf) to its parent
// object, raised a little off the ground, until the component is disabled. At start it
// shows its first child only while the player has the guidance switched on.

#include "platform/object/game_object.h"
#include "world/guidance_path.h"

#include <string>

namespace platform {
class Registry;
}

namespace game {

class PathDrawScript : public GuidancePath {
public:
    std::string playerTag = "StartPathPoint";

    PathDrawScript() : GuidancePath("PathDrawScript", 0, false) {}
    void start() override;

    static void registerType(platform::Registry& registry);

protected:
    bool keepsGoing() override { return enabled(); }
    bool ends(glm::vec3& start, glm::vec3& end) override;

private:
    platform::GameObject* startPoint();

    platform::Ref<platform::GameObject> start_;
};

}  // namespace game
