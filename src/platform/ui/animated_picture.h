#pragma once
// AnimatedPicture: plays an animation on the image of its object, frame by frame. Each
// frame stays for its display time (one below 0.02 s counts as 0.1 s, as a browser would
// show such a file), and the last frame is followed by the first. Stopping leaves the
// frame on screen. An animation set while the object is hidden starts from its first
// frame when the object is shown; a hidden object's animation does not advance.

#include "platform/media/animation.h"
#include "platform/object/component.h"

#include <cstddef>
#include <memory>

namespace platform {

namespace ui {
class Image;
}

class AnimatedPicture : public Component {
public:
    // Shows frame 0 at once and plays from there; a new play starts again from frame 0.
    void play(std::shared_ptr<const Animation> animation);
    // Frames stop advancing; the picture on screen stays.
    void stop();
    // The animation played from frame 0 as soon as the component is active (now, if it is).
    void setAnimation(std::shared_ptr<const Animation> animation);

    const std::shared_ptr<const Animation>& animation() const { return animation_; }
    bool isPlaying() const { return playing_; }
    std::size_t frame() const { return frame_; }

    // The time a frame stays on screen.
    static double displayTime(const AnimationFrame& frame);

    void onEnable() override;
    void onDisable() override;

private:
    Routine run();
    void show(std::size_t frame);

    std::shared_ptr<const Animation> animation_;
    bool playing_ = false;
    std::size_t frame_ = 0;
    RoutineId routine_;
};

}  // namespace platform
