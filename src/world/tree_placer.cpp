/*
 * Runs one pass at start: pick a random x and z within the terrain's size, cast a ray down to find
 * the ground height, then spawn a turned and scaled copy there. Nothing runs per frame, so later
 * changes to the fields place no further trees.
 */
#include "world/tree_placer.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/services/random.h"

namespace game {

void TreePlacer::start() {
    if (!treeTemplate || !terrain) {
        platform::log::error("TreePlacer on {}: assign both the tree template and the terrain", gameObject().name());
        return;
    }
    const glm::vec3 size = terrain->size;
    platform::Random& random = platform::Random::global();
    platform::PhysicsWorld& world = platform::PhysicsWorld::of(engine());
    for (int i = 0; i < numberOfTrees; ++i) {
        const float x = random.range(0.0f, size.x);
        const float z = random.range(0.0f, size.z);
        // The ray starts at the terrain's full height and is twice that long: with a height of 600
        // it runs from 600 down to -600.
        const auto hit = world.raycast({x, size.y, z}, {0, -1, 0}, 2 * size.y);
        if (!hit) {
            platform::log::error("Raycast did not hit the terrain.");
            // A miss uses up its turn, so fewer than numberOfTrees may stand.
            continue;
        }
        const float angle = random.range(0.0f, 360.0f);
        const float scale = random.range(minSize, maxSize);
        platform::GameObject* tree =
            platform::spawn(*treeTemplate, {x, hit->point.y, z}, platform::quatFromEuler({0, angle, 0}), &gameObject());
        if (tree) tree->transform().setLocalScale(glm::vec3(scale));
    }
}

void TreePlacer::registerType(platform::Registry& registry) {
    registry.component<TreePlacer>("TreePlacer")
        .field("treeTemplate", &TreePlacer::treeTemplate)
        .field("terrain", &TreePlacer::terrain)
        .field("numberOfTrees", &TreePlacer::numberOfTrees)
        .field("minSize", &TreePlacer::minSize)
        .field("maxSize", &TreePlacer::maxSize);
}

}  // namespace game
