#include "world/path_draw_script.h"

#include "level/game_manager.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "world/guidance_route.h"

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

void PathDrawScript::SpawnNewObject() { loop_ = startRoutine(DrawPath()); }

platform::Routine PathDrawScript::DrawPath() {
    const platform::WaitSeconds pause = wait(PathUpdateSpeed);
    while (enabled()) {
        const platform::GameObject* goal = gameObject().parent();
        if (platform::GameObject* from = startPoint(); from && goal)
            route_.refresh(*this, "PathDrawScript", Path, from->transform().position(), goal->transform().position(),
                          PathHeightOffset);
        co_await pause;
    }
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
