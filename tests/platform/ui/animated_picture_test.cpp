/*
 * Plays a three-frame animation on an image and checks which frame is on screen at chosen moments.
 * The fixture puts an image and an animated picture on one object; the tests start or stop the
 * animation, move the engine's clock with at(), then ask shown() which sprite the image holds.
 * Times passed to at() must rise within a test, because it advances by the difference from the
 * engine's clock.
 */
#include "platform/ui/animated_picture.h"
#include "platform/ui/image.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

// Three frames of 0.5 s, 0.01 s (shown 0.1 s) and 0.2 s: one cycle lasts 0.8 s.
std::shared_ptr<const platform::Animation> threeFrames() {
    auto a = std::make_shared<platform::Animation>();
    for (double seconds : {0.5, 0.01, 0.2}) {
        platform::Picture p;
        p.width = p.height = 1;
        p.rgba = {1, 2, 3, 255};
        // The pixels are the same in all three frames, so shown() tells them apart by each frame
        // having its own sprite.
        a->frames.push_back({platform::spriteOf(platform::makeTexture(p, platform::TextureFilter::Point)), seconds});
    }
    return a;
}

class AnimatedPictureTest : public testing_support::EngineTest {
protected:
    AnimatedPictureTest() : object(engine.createObject("Banner")) {
        image = &object.addComponent<platform::ui::Image>();
        animated = &object.addComponent<platform::AnimatedPicture>();
    }

    // The frame on screen, or -1 for none of the animation's.
    int shown() const {
        for (std::size_t i = 0; i < animation->frames.size(); ++i)
            if (image->picture == animation->frames[i].sprite) return static_cast<int>(i);
        return -1;
    }
    // Advances to an absolute time since the start of the test.
    void at(double seconds) { engine.advance(seconds - engine.unscaledTime()); }

    std::shared_ptr<const platform::Animation> animation = threeFrames();
    platform::GameObject& object;
    platform::ui::Image* image = nullptr;
    platform::AnimatedPicture* animated = nullptr;
};

TEST_F(AnimatedPictureTest, FramesFollowTheirDisplayTimesAndLoop) {
    // The limit lies at 0.02 s: 0.019 is raised to 0.1, while 0.02 is kept.
    EXPECT_DOUBLE_EQ(platform::AnimatedPicture::displayTime({nullptr, 0.019}), 0.1);
    EXPECT_DOUBLE_EQ(platform::AnimatedPicture::displayTime({nullptr, 0.02}), 0.02);
    animated->play(animation);
    EXPECT_EQ(shown(), 0) << "frame 0 at once";
    // Frames change at 0.5, 0.6 and 0.8 s, and the times keep clear of those edges. 1.35 is 0.55 s
    // into the second cycle, so frame 1 again.
    const std::pair<double, int> timeline[] = {{0.45, 0}, {0.53, 1}, {0.58, 1}, {0.63, 2}, {0.78, 2}, {0.83, 0}, {1.35, 1}};
    for (auto [time, frame] : timeline) {
        at(time);
        EXPECT_EQ(shown(), frame) << "at " << time << " s";
    }
}

TEST_F(AnimatedPictureTest, StopKeepsTheFrameAndANewPlayStartsOver) {
    animated->play(animation);
    at(0.55);
    ASSERT_EQ(shown(), 1);
    animated->stop();
    at(2.0);
    EXPECT_EQ(shown(), 1) << "the picture on screen stays";
    EXPECT_FALSE(animated->isPlaying());
    animated->play(animation);
    EXPECT_EQ(shown(), 0);
    // The second play began at 2.0, so frame 0 lasts until 2.5.
    at(2.45);
    EXPECT_EQ(shown(), 0);
    at(2.55);
    EXPECT_EQ(shown(), 1);
}

TEST_F(AnimatedPictureTest, AnAnimationSetWhileHiddenStartsWhenShown) {
    object.setActive(false);
    animated->setAnimation(animation);
    at(1.0);
    EXPECT_EQ(shown(), -1) << "nothing plays on a hidden object";
    // The animation's time counts from here, 1.0 s, and not from setAnimation, so frame 1 is due
    // at 1.5.
    object.setActive(true);
    EXPECT_EQ(shown(), 0);
    at(1.45);
    EXPECT_EQ(shown(), 0);
    at(1.55);
    EXPECT_EQ(shown(), 1);
    animated->setAnimation(animation);  // on an active object it plays at once, from frame 0
    EXPECT_EQ(shown(), 0);
}

}  // namespace
