/*
 * The renderer is looked up once at start, and each frame then sets its texture offset from the
 * engine's clock. The two derived types share this behaviour and register the same two fields
 * under their own component names.
 */
#include "world/texture_scroller.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

namespace game {

void TextureScroller::start() { rend = platform::Ref<platform::Renderer>(gameObject().getComponent<platform::Renderer>()); }

void TextureScroller::update() {
    if (!rend) return;
    // The offset comes from total time instead of being added up, so an uneven frame rate causes
    // no drift: 4 seconds at speed 0.5 gives 2.
    rend->setMainTextureOffset({static_cast<float>(engine().time()) * scrollSpeed, 0});
}

void WaterMoveScript::registerType(platform::Registry& registry) {
    registry.component<WaterMoveScript>("WaterMoveScript")
        .field("scrollSpeed", &WaterMoveScript::scrollSpeed)
        .field("rend", &WaterMoveScript::rend);
}

void TreadMill::registerType(platform::Registry& registry) {
    registry.component<TreadMill>("TreadMill")
        .field("scrollSpeed", &TreadMill::scrollSpeed)
        .field("rend", &TreadMill::rend);
}

}  // namespace game
