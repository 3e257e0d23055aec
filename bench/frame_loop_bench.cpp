// The frame loop with many objects, each with one per-frame component: what one frame costs
// the engine per component update. The goal is under 50 ns per update at 10,000 objects.
//
//   build/bench/frame_loop_bench
//
// "per_update" is the frame's whole time divided by the updates it ran, so the frame's
// fixed work (fixed steps, the routine phase, destruction) is shared among them.

#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// A wolf pacing on the spot: an update that reads and writes only its own state.
class Pacing final : public platform::Component {
public:
    void update() override {
        phase_ += step_;
        if (phase_ > 1.0f) {
            phase_ -= 1.0f;
            ++laps_;
        }
    }

private:
    float phase_ = 0;
    float step_ = 0.01f;
    int laps_ = 0;
};

// As above, with every per-frame hook in use (fixed update and late update too).
class PacingAllHooks final : public platform::Component {
public:
    void fixedUpdate() override { speed_ += 0.001f; }
    void update() override { phase_ += speed_; }
    void lateUpdate() override { lean_ = phase_ * 0.5f; }

private:
    float speed_ = 0, phase_ = 0, lean_ = 0;
};

template <class C>
void populate(platform::Engine& engine, int count) {
    for (int i = 0; i < count; ++i)
        engine.createObject("Wolf_" + std::to_string(i)).addComponent<C>();
    engine.runFrames(3);  // starts run; only the hooks a type overrides are on its lists
}

void setCounters(benchmark::State& state, std::int64_t updates) {
    state.SetItemsProcessed(updates);
    state.counters["per_update"] =
        benchmark::Counter(double(updates), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameUpdate(benchmark::State& state) {
    const int count = int(state.range(0));
    platform::Engine engine;
    platform::setUpEngine(engine);
    populate<Pacing>(engine, count);
    for (auto _ : state) engine.tick();
    setCounters(state, std::int64_t(state.iterations()) * count);
}
BENCHMARK(BM_FrameUpdate)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Counts each update, fixed update and late update as one hook call. At 60 frames a second
// and a 0.02 s fixed step, most frames run one fixed step and some run none; a probe on one
// more object counts the fixed steps.
class FixedStepProbe final : public platform::Component {
public:
    void fixedUpdate() override { ++steps; }
    std::int64_t steps = 0;
};

void BM_FrameAllHooks(benchmark::State& state) {
    const int count = int(state.range(0));
    platform::Engine engine;
    platform::setUpEngine(engine);
    populate<PacingAllHooks>(engine, count);
    auto& probe = engine.createObject("Probe").addComponent<FixedStepProbe>();
    engine.tick();
    std::int64_t frames = 0;
    const std::int64_t stepsBefore = probe.steps;
    for (auto _ : state) {
        engine.tick();
        ++frames;
    }
    setCounters(state, count * (2 * frames + (probe.steps - stepsBefore)));
}
BENCHMARK(BM_FrameAllHooks)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
