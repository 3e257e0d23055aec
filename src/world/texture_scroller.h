#pragma once
// TextureScroller: slides the main texture of its own object's renderer sideways over the
// game clock, `scrollSpeed` texture widths a second: running water, a treadmill's belt.
// The variants differ only in their registered name and their default speed.

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/renderer.h"

namespace platform {
class Registry;
}

namespace game {

class TextureScroller : public platform::Component {
public:
    float scrollSpeed;
    platform::Ref<platform::Renderer> rend;

    void start() override;
    void update() override;

protected:
    explicit TextureScroller(float defaultSpeed) : scrollSpeed(defaultSpeed) {}
};

// A pond or stream.
class WaterMoveScript : public TextureScroller {
public:
    WaterMoveScript() : TextureScroller(0.5f) {}
    static void registerType(platform::Registry& registry);
};

// A moving belt or track.
class TreadMill : public TextureScroller {
public:
    TreadMill() : TextureScroller(2) {}
    static void registerType(platform::Registry& registry);
};

}  // namespace game
