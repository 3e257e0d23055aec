// Tweens: 10,000 float tweens advancing every frame, as a busy reward screen with many
// bars and counters would have. Each tween loops forever, so every frame plays all of
// them; a second case lets them complete and starts new ones, so the pool is reused.
//
//   build/bench/tween_bench
//
// "per_tween" is the frame's whole time divided by the tweens it played; "allocs_per_frame"
// counts heap allocations during the timed frames (0 expected while no tween starts).

#include "counting_new.h"
#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"
#include "platform/tween/tween.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kTweens = 10'000;

// range(0): tweens playing each frame, looping forever.
void BM_TweensPlaying(benchmark::State& state) {
    const int count = int(state.range(0));
    platform::Engine engine;
    platform::setUpEngine(engine);
    platform::GameObject& owner = engine.createObject("Bars");
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        platform::tween::to(owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5 + (i % 7) * 0.1)
            .setLoops(-1, i % 2 ? platform::LoopType::Yoyo : platform::LoopType::Restart)
            .setEase(i % 3 ? platform::Ease::OutQuad : platform::Ease::InSine);
    }
    engine.runFrames(2);

    const std::int64_t allocationsBefore = bench_support::allocations.load();
    for (auto _ : state) engine.tick();
    const std::int64_t allocations = bench_support::allocations.load() - allocationsBefore;
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_tween"] = benchmark::Counter(double(state.iterations()) * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_TweensPlaying)->Arg(kTweens)->Unit(benchmark::kMicrosecond);

// Short tweens that complete and start a follow-up: about one in six starts each frame.
void BM_TweensStartingAndCompleting(benchmark::State& state) {
    const int count = int(state.range(0));
    platform::Engine engine;
    platform::setUpEngine(engine);
    platform::GameObject& owner = engine.createObject("Cash");
    std::vector<float> values(count, 0.0f);
    struct Relay {
        static void start(platform::GameObject& owner, float* v) {
            platform::tween::value(owner, 0, 1, 0.1).onUpdate([v](float x) { *v = x; }).onComplete([&owner, v] {
                start(owner, v);
            });
        }
    };
    for (int i = 0; i < count; ++i) Relay::start(owner, &values[i]);
    engine.runFrames(12);

    for (auto _ : state) engine.tick();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_tween"] = benchmark::Counter(double(state.iterations()) * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweensStartingAndCompleting)->Arg(kTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
