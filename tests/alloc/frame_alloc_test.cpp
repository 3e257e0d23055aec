// A steady frame allocates nothing: a thousand objects updating, routines waiting on game
// time, real time and the next frame, and a repeating call, frame after frame, without a
// single operator new once the engine has settled.

#include "alloc/counting_new.h"

#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Tally {
    std::int64_t updates = 0;
    std::int64_t resumes = 0;
    std::int64_t calls = 0;
};
Tally g_tally;

// A wolf pacing on the spot.
class Pacing final : public platform::Component {
public:
    void update() override {
        ++g_tally.updates;
        phase_ += 0.01f;
        if (phase_ > 1.0f) phase_ -= 1.0f;
    }

    platform::Routine prowl(double seconds) {
        for (;;) {
            co_await wait(seconds);
            ++g_tally.resumes;
        }
    }

private:
    float phase_ = 0;
};

// A wolf stalking prey, with every per-frame hook in use.
class Stalking final : public platform::Component {
public:
    void fixedUpdate() override { speed_ += 0.001f; }
    void update() override {
        ++g_tally.updates;
        distance_ -= speed_;
    }
    void lateUpdate() override { lean_ = distance_ * 0.5f; }

private:
    float speed_ = 0, distance_ = 100, lean_ = 0;
};

// The den keeps the pack's timers.
class Den final : public platform::Component {
public:
    platform::Routine watch(double seconds) {
        for (;;) {
            co_await waitRealtime(seconds);
            ++g_tally.resumes;
        }
    }
    platform::Routine sniff() {
        for (;;) {
            co_await nextFrame();
            ++g_tally.resumes;
        }
    }
    platform::Routine prowl(double seconds) {
        for (;;) {
            co_await wait(seconds);
            ++g_tally.resumes;
        }
    }
};

TEST(FrameAllocationTest, SteadyFrameAllocatesNothing) {
    if (!alloc_testing::allocationsCounted())
        GTEST_SKIP() << "allocations are not counted under a sanitizer's allocator";

    platform::Engine engine;

    platform::setUpEngine(engine);
    constexpr int kObjects = 1'000;
    for (int i = 0; i < kObjects; ++i) {
        platform::GameObject& wolf = engine.createObject("Wolf_" + std::to_string(i));
        if (i % 10 == 0) {
            wolf.addComponent<Stalking>();
        } else {
            auto& pacing = wolf.addComponent<Pacing>();
            // A pack of forty that prowl in step, so their waits come due together.
            if (i % 25 == 1) pacing.startRoutine(pacing.prowl(0.5));
        }
    }
    auto& den = engine.createObject("Den").addComponent<Den>();
    den.startRoutine(den.prowl(0.1));
    den.startRoutine(den.prowl(0.35));
    den.startRoutine(den.watch(0.25));
    den.startRoutine(den.sniff());
    den.callRepeating([] { ++g_tally.calls; }, 0.1, 0.2, "howl");

    // Settle: starts run, unused hooks leave their lists, every queue reaches its size.
    engine.runFrames(240);

    constexpr int kFrames = 100;
    const Tally before = g_tally;
    const std::size_t allocationsBefore = alloc_testing::allocationCount();
    engine.runFrames(kFrames);
    const std::size_t allocations = alloc_testing::allocationCount() - allocationsBefore;

    EXPECT_EQ(allocations, 0u) << "allocations in " << kFrames << " steady frames";
    EXPECT_EQ(g_tally.updates - before.updates, std::int64_t(kFrames) * kObjects);
    // Per 100 frames (1.67 s): the next-frame routine 100 times, the pack of forty 3 or 4
    // times each, the den's timed ones 16, 4 and 6 times; the call 8 times.
    EXPECT_GE(g_tally.resumes - before.resumes, 100 + 40 * 3 + 16 + 4 + 6);
    EXPECT_GE(g_tally.calls - before.calls, 8);

    // The counter does see the engine allocate: a cub born in a frame is not free.
    const std::size_t beforeCub = alloc_testing::allocationCount();
    engine.createObject("Cub").addComponent<Pacing>();
    engine.tick();
    EXPECT_GT(alloc_testing::allocationCount(), beforeCub);
}

}  // namespace
