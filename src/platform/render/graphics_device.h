#pragma once
// GraphicsDevice: draws a frame of the loaded scenes — the sky, the main camera's view of
// the world (meshes by material, lines, world-space labels, one sun with ambient light
// and distance fog) and the UI on top — and captures frames for screenshots. The OpenGL
// backend needs a current GL 3.3 context (the window makes one); headless runs have no
// device, and then no screenshots.

#include "platform/media/picture.h"
#include "platform/ui/rect.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;

// A rectangle drawn over everything else on the screen, with a line of text centred in it
// (what the player sees of things outside the game, such as adverts). Pixels from the
// bottom-left of the Screen.
struct ScreenOverlayPart {
    ui::Rect rect;
    glm::vec4 color{1};
    std::string text;
    glm::vec4 textColor{1};
    int fontSize = 28;
};
// Asked once per drawn frame for what lies over the screen, at the frame's size.
using ScreenOverlaySource = std::function<std::vector<ScreenOverlayPart>(int width, int height)>;

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // What every frame draws over the UI, screenshots included; none by default.
    void setOverlaySource(ScreenOverlaySource source) { overlay_ = std::move(source); }
    std::vector<ScreenOverlayPart> overlayParts(int width, int height) const {
        return overlay_ ? overlay_(width, height) : std::vector<ScreenOverlayPart>{};
    }

    // Draws into the current framebuffer, width × height pixels.
    virtual void drawFrame(Engine& engine, int width, int height) = 0;
    // Draws off screen at width × height and reads the picture back; empty on a failure.
    virtual std::optional<Picture> capture(Engine& engine, int width, int height) = 0;

    // The device of this process, or null.
    static GraphicsDevice* current();
    static void install(std::unique_ptr<GraphicsDevice> device);

private:
    ScreenOverlaySource overlay_;
};

// The OpenGL device on the current context; null, after logging why, when the context
// cannot run it. Textures and the font are read from the content root.
std::unique_ptr<GraphicsDevice> makeOpenGlDevice(const std::string& contentRoot);

// Captures the Screen-sized frame through the current device and writes it as a PNG.
// False with `error` set when there is no device or the file cannot be written.
bool saveScreenshot(Engine& engine, const std::string& path, std::string& error);

}  // namespace platform
