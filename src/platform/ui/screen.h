#pragma once
// Screen: the size of the picture the game draws into, in pixels (1920 × 1080 unless the
// window, the phone or the headless runner says otherwise). Cameras project onto it and
// canvases scale their layout to it.

namespace platform {

class Screen {
public:
    static int width();
    static int height();
    // Width over height.
    static float aspect();
    // A size that is not positive in both directions is a logged error and changes nothing.
    static bool setSize(int width, int height);

    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
};

}  // namespace platform
