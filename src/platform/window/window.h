#pragma once
// Window: the desktop's SDL2 window with its OpenGL 3.3 core context — resizable, F11 for
// fullscreen, vsync when the driver allows — and the event pump that feeds Input. A hidden
// window gives headless runs a GL context for screenshots.

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace platform {

struct WindowOptions {
    std::string title = "Moonfang";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool vsync = true;
    bool fullscreen = false;
};

// What the pump saw since the last call.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
    bool focusLost = false;
    bool focusGained = false;
};

class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Why no window can open here ("" when one can): no display, or SDL's video fails.
    static std::string displayProblem();
    // Null, with the reason in `error`, when the window or its context cannot be made.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);

    // Handles pending events: keys, mouse, touch and gamepads go to Input; F11 toggles
    // fullscreen.
    WindowEvents pumpEvents();
    void swapBuffers();
    void toggleFullscreen();
    bool isFullscreen() const;
    // The drawable size in pixels.
    glm::ivec2 drawableSize() const;

private:
    Window() = default;
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
};

}  // namespace platform
