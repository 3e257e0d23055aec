#pragma once
// WaterMoveScript: makes a pond or stream look alive by sliding its texture sideways over
// the game clock, `scrollSpeed` texture widths a second.

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/renderer.h"

namespace platform {
class Registry;
}

namespace game {

class WaterMoveScript : public platform::Component {
public:
    float scrollSpeed = 0.5f;
    platform::Ref<platform::Renderer> rend;

    void start() override;
    void update() override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
