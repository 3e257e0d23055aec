/*
 * Hands the process's graphics device to and from RunService, and saves a screenshot by capturing
 * a frame from that device and writing it as a PNG. Each step of saveScreenshot that fails sets
 * the error and ends the call.
 */
#include "platform/render/graphics_device.h"

#include "platform/base/run_service.h"
#include "platform/log/log.h"
#include "platform/ui/screen.h"

namespace platform {

GraphicsDevice* GraphicsDevice::current() { return RunService<GraphicsDevice>::get(); }
void GraphicsDevice::install(std::unique_ptr<GraphicsDevice> device) {
    RunService<GraphicsDevice>::install(std::move(device));
}

bool saveScreenshot(Engine& engine, const std::string& path, std::string& error) {
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) {
        error = "no renderer: screenshots need a display with OpenGL 3.3 (on a machine without one, run under "
                "xvfb-run -a)";
        return false;
    }
    auto picture = device->capture(engine, Screen::width(), Screen::height());
    if (!picture) {
        error = "the frame could not be captured (the graphics device logged why)";
        return false;
    }
    // Counted before writePng so that a line logged during the write can serve as the error: 10
    // lines before and 11 after means the last one is used.
    const std::size_t logged = Log::lines().size();
    if (!writePng(path, *picture)) {
        const auto lines = Log::lines();
        error = lines.size() > logged ? lines.back().text : "the picture could not be written to " + path;
        return false;
    }
    log::info("screenshot {} ({} × {})", path, picture->width, picture->height);
    return true;
}

}  // namespace platform
