// The screen fade: clear to black over half a second and back by one second when the
// animator starts the fade state (again each time it is played), clear in other states.

#include "support/engine_fixture.h"

#include "platform/anim/animator.h"
#include "platform/anim/screen_fade.h"
#include "platform/ui/image.h"

namespace {

using platform::Animator;
using platform::ScreenFade;

class ScreenFadeTest : public testing_support::EngineTest {
protected:
    ScreenFadeTest() {
        auto& fade = engine.createObject("Fade");
        image = &fade.addComponent<platform::ui::Image>();
        image->color = {0, 0, 0, 0};
        animator = &fade.addComponent<Animator>();
        animator->states = {"Clear", "CamFadeIn"};
        fade.addComponent<ScreenFade>();
    }
    // Runs frames until `seconds` have passed since the last play.
    void runTo(double seconds) {
        while (engine.time() - playedAt < seconds - 1e-9) engine.tick();
    }
    // The fade begins in the frame that first sees the state.
    void play(const char* state) {
        animator->play(state);
        engine.tick();
        playedAt = engine.time();
    }
    platform::ui::Image* image = nullptr;
    Animator* animator = nullptr;
    double playedAt = 0;
};

TEST_F(ScreenFadeTest, FadesToBlackAndBackInOneSecond) {
    struct Point {
        double at;
        float alpha;
    };
    for (int round = 0; round < 2; ++round) {  // the second time it is played it fades again
        play("CamFadeIn");
        for (const Point p : {Point{0, 0}, Point{0.25, 0.5f}, Point{0.5, 1}, Point{1.0, 0}, Point{2.0, 0}}) {
            runTo(p.at);
            EXPECT_NEAR(image->color.a, p.alpha, 0.02f) << "at " << p.at << " s, round " << round;
        }
    }
    EXPECT_EQ(image->color.r + image->color.g + image->color.b, 0) << "only the alpha is written";

    play("CamFadeIn");
    runTo(0.4);
    animator->play("Clear");
    engine.tick();
    EXPECT_EQ(image->color.a, 0) << "clear is clear";
}

}  // namespace
