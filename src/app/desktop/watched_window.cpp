/*
 * Draws from a hook on the engine's Render phase, so whatever ticks the engine also drives the
 * window. The engine, the window and the frame times are held by reference and must outlive the
 * object.
 */
#include "app/desktop/watched_window.h"

#include "platform/render/graphics_device.h"
#include "platform/ui/screen.h"
#include "platform/runtime/engine.h"
#include "platform/window/window.h"

namespace app {

WatchedWindow::WatchedWindow(platform::Engine& engine, platform::Window& window, FrameTimes& times)
    : engine_(engine),
      window_(window),
      times_(times),
      hook_(engine.addPhaseHook(platform::FramePhase::Render, [this] { present(); })),
      last_(std::chrono::steady_clock::now()) {}

// The hook's callback captures this, so it has to be removed before the object is gone.
WatchedWindow::~WatchedWindow() { engine_.removePhaseHook(hook_); }

void WatchedWindow::present() {
    if (closed_) return;
    platform::GraphicsDevice* device = platform::GraphicsDevice::current();
    if (device == nullptr) return;
    device->drawFrame(engine_, platform::Screen::width(), platform::Screen::height());
    window_.swapBuffers();
    const platform::WindowEvents events = window_.pumpEvents();
    if (events.quit) closed_ = true;
    if (events.resized) {
        const glm::ivec2 size = window_.drawableSize();
        platform::Screen::setSize(size.x, size.y);
    }
    // Taken after the swap and the events, so a recorded time includes any wait for the display;
    // the first one counts from construction.
    const auto now = std::chrono::steady_clock::now();
    times_.add(std::chrono::duration<double>(now - last_).count());
    last_ = now;
}

}  // namespace app
