#include "world/path_draw_script.h"

#include "level/game_manager.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"

namespace game {

void PathDrawScript::start() {
    bool shown = false;
    if (GameManager* game = GameManager::Instance.get()) {
        shown = game->isPathEable;
    } else {
        platform::log::warning("GameManager.Instance is absent: PathDrawScript on {} keeps its line hidden",
                               gameObject().name());
    }
    if (!gameObject().children().empty()) gameObject().children().front()->setActive(shown);
    SpawnNewObject();
}

bool PathDrawScript::ends(glm::vec3& start, glm::vec3& end) {
    const platform::GameObject* goal = gameObject().parent();
    const platform::GameObject* from = startPoint();
    if (!goal || !from) return false;
    start = from->transform().position();
    end = goal->transform().position();
    return true;
}

// The first object carrying the start tag. The one found last time is kept while it still
// carries the tag and is shown, so a refresh does not search the whole scene.
platform::GameObject* PathDrawScript::startPoint() {
    platform::GameObject* found = start_.get();
    if (!found || !found->activeInHierarchy() || !found->compareTag(playerTag)) {
        found = engine().findWithTag(playerTag);
        start_ = found;
    }
    return found;
}

void PathDrawScript::registerType(platform::Registry& registry) {
    registry.component<PathDrawScript>("PathDrawScript")
        .field("playerTag", &PathDrawScript::playerTag)
        .field("Path", &PathDrawScript::Path)
        .field("PathHeightOffset", &PathDrawScript::PathHeightOffset)
        .field("PathUpdateSpeed", &PathDrawScript::PathUpdateSpeed)
        .op("SpawnNewObject", &PathDrawScript::SpawnNewObject);
}

}  // namespace game
