#pragma once
// Animation: the frames of an animated picture, each a whole picture to show and how
// long it stays, as a decoded GIF delivers them.

#include "platform/media/sprite.h"

#include <memory>
#include <vector>

namespace platform {

struct AnimationFrame {
    std::shared_ptr<const Sprite> sprite;
    double seconds = 0;  // as the file says; the animated picture sets a floor
};

struct Animation {
    int width = 0;
    int height = 0;
    std::vector<AnimationFrame> frames;
};

}  // namespace platform
