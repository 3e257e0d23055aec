#pragma once
// GraphicsSession: a window with its GL context and the OpenGL device installed on it, for
// as long as the session lives — the desktop player's visible window, or the hidden one a
// headless run opens to take screenshots. Closing it removes the device first.

#include "platform/window/window.h"

#include <memory>
#include <string>

namespace app {

class GraphicsSession {
public:
    ~GraphicsSession();
    GraphicsSession(const GraphicsSession&) = delete;
    GraphicsSession& operator=(const GraphicsSession&) = delete;

    // Null, with the reason in `error`, when no window, context or device can be made.
    static std::unique_ptr<GraphicsSession> open(const platform::WindowOptions& options, const std::string& contentRoot,
                                                 std::string& error);

    platform::Window& window() { return *window_; }

private:
    GraphicsSession() = default;
    std::unique_ptr<platform::Window> window_;
};

}  // namespace app
