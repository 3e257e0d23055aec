/*
 * Searches the loaded scenes depth first, a parent before its children, and stops at the first
 * match on an active object. The first match on a hidden object is only remembered, and is
 * returned when the whole walk finds nothing better.
 */
#include "platform/scenes/find_component.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"

namespace platform {

Component* findFirstOfType(Engine& engine, std::string_view typeName) {
    const Registry& registry = engine.registry();
    Component* onHidden = nullptr;
    auto walk = [&](auto&& self, GameObject& object) -> Component* {
        // Returning here skips everything below the object too.
        if (object.isDestroyRequested()) return nullptr;
        if (Component* c = registry.componentOn(object, typeName)) {
            if (object.activeInHierarchy()) return c;
            if (!onHidden) onHidden = c;
        }
        for (const auto& child : object.children())
            if (Component* c = self(self, *child)) return c;
        return nullptr;
    };
    for (Scene* scene : engine.scenes().loadedScenes())
        for (const auto& root : scene->roots())
            if (Component* c = walk(walk, *root)) return c;
    return onHidden;
}

}  // namespace platform
