/*
 * Finds the object's renderer once at start, then each frame writes the `_MainTex` offset as
 * engine time multiplied by scrollSpeed, leaving the second coordinate at zero.
 */
#include "world/water_move_script.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

namespace game {

void WaterMoveScript::start() { rend = platform::Ref<platform::Renderer>(gameObject().getComponent<platform::Renderer>()); }

void WaterMoveScript::update() {
    // Without a renderer the reference is empty and the frame is skipped.
    if (!rend) return;
    rend->setTextureOffset("_MainTex", {static_cast<float>(engine().time()) * scrollSpeed, 0});
}

void WaterMoveScript::registerType(platform::Registry& registry) {
    registry.component<WaterMoveScript>("WaterMoveScript")
        .field("scrollSpeed", &WaterMoveScript::scrollSpeed)
        .field("rend", &WaterMoveScript::rend);
}

}  // namespace game
