#pragma once
// GraphicsDevice: draws a frame of the loaded scenes — the sky, the main camera's view of
// the world (meshes by material, lines, world-space labels, one sun with ambient light
// and distance fog) and the UI on top — and captures frames for screenshots. The OpenGL
// backend needs a current GL 3.3 context (the window makes one); headless runs have no
// device, and then no screenshots.

#include "platform/render/picture.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Engine;

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // Draws into the current framebuffer, width × height pixels.
    virtual void drawFrame(Engine& engine, int width, int height) = 0;
    // Draws off screen at width × height and reads the picture back; empty on a failure.
    virtual std::optional<Picture> capture(Engine& engine, int width, int height) = 0;

    // The device of this process, or null.
    static GraphicsDevice* current();
    static void install(std::unique_ptr<GraphicsDevice> device);
};

// The OpenGL device on the current context; null, after logging why, when the context
// cannot run it. Textures and the font are read from the content root.
std::unique_ptr<GraphicsDevice> makeOpenGlDevice(const std::string& contentRoot);

// Captures the Screen-sized frame through the current device and writes it as a PNG.
// False with `error` set when there is no device or the file cannot be written.
bool saveScreenshot(Engine& engine, const std::string& path, std::string& error);

}  // namespace platform
