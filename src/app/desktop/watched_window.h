#pragma once
// WatchedWindow: while it lives, every frame of the engine is drawn into a visible window
// and shown, so a person can watch a scripted run play — at the display's pace when the
// window waits for it, as fast as the frames go when it does not. The window's events
// are read each frame (so it stays responsive), and each frame's time is recorded.
// Closing the window stops the drawing; the run itself goes on to its end.

#include "app/desktop/frame_times.h"

#include <chrono>

namespace platform {
class Engine;
class Window;
}  // namespace platform

namespace app {

class WatchedWindow {
public:
    WatchedWindow(platform::Engine& engine, platform::Window& window, FrameTimes& times);
    ~WatchedWindow();
    WatchedWindow(const WatchedWindow&) = delete;
    WatchedWindow& operator=(const WatchedWindow&) = delete;

private:
    void present();

    platform::Engine& engine_;
    platform::Window& window_;
    FrameTimes& times_;
    int hook_;
    bool closed_ = false;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace app
