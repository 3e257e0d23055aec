#pragma once
// A headless engine with one object to tween on, a float that tweens write, and a
// component that runs a piece of code in a chosen frame's update.

#include "support/engine_fixture.h"

#include "platform/tween/tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tween_testing {

// Runs `work` in the update of the frame whose count is `frame`.
struct UpdateHook : platform::Component {
    std::uint64_t frame = 0;
    std::function<void()> work;
    void update() override {
        if (work && engine().frameCount() == frame) work();
    }
};

class TweenTest : public testing_support::EngineTest {
protected:
    platform::GameObject& owner = engine.createObject("Owner");
    float bar = 0;        // what the float tweens write
    std::vector<std::string> events;

    platform::Tween& tweenBar(float to, double seconds) {
        return platform::tween::to(owner, [this] { return bar; }, [this](float v) { bar = v; }, to, seconds);
    }
    // Runs `work` in the next frame's update, then that frame to its end.
    void inNextUpdate(std::function<void()> work) {
        auto& hook = engine.createObject("Hook").addComponent<UpdateHook>();
        hook.frame = engine.frameCount() + 1;
        hook.work = std::move(work);
        engine.tick();
        hook.work = nullptr;
    }
    // Ticks until `done` holds or `limit` frames have run; returns the frames run.
    int ticksUntil(const std::function<bool()>& done, int limit = 1000) {
        int frames = 0;
        while (!done() && frames < limit) {
            engine.tick();
            ++frames;
        }
        return frames;
    }
};

}  // namespace tween_testing
