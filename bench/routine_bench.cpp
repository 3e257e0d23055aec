// Timed routines: 100,000 routines waiting on game time, resumed in waves. Each routine
// first waits a staggered number of frames and then, forever, a whole round of frames, so
// every frame resumes one wave of them and each resumed routine waits again at once. The
// goal is under 150 ns per resume.
//
//   build/bench/routine_bench
//
// "per_resume" is the frame's whole time divided by the resumes it ran: the scheduler's
// work (taking the due waits off the queue, resuming, queueing the next wait) and the
// frame's fixed work.

#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRoutines = 100'000;
// Routines are spread over this many den objects, as a pack's routines would be.
constexpr int kOwners = 1'000;

std::int64_t g_resumes = 0;

class Den final : public platform::Component {
public:
    // Waits its first turn, then a whole round of frames, each time.
    platform::Routine Howl(int firstFrames, int roundFrames) {
        co_await wait(firstFrames * kFrame);
        for (;;) {
            ++g_resumes;
            ++howls_;
            co_await wait(roundFrames * kFrame);
        }
    }

private:
    std::int64_t howls_ = 0;
};

// range(0): routines resumed each frame (one wave).
void BM_RoutineWaves(benchmark::State& state) {
    const int wave = int(state.range(0));
    const int round = kRoutines / wave;  // frames between two resumes of the same routine
    platform::Engine engine;
    platform::setUpEngine(engine);
    std::vector<Den*> dens;
    for (int i = 0; i < kOwners; ++i) dens.push_back(&engine.createObject("Den_" + std::to_string(i)).addComponent<Den>());
    for (int i = 0; i < kRoutines; ++i) {
        Den& den = *dens[i % kOwners];
        den.startRoutine(den.Howl(1 + (i / kOwners + i) % round, round));
    }
    // One whole round, so every routine has resumed once and the queue is in its steady shape.
    engine.runFrames(round + 1);

    const std::int64_t before = g_resumes;
    for (auto _ : state) engine.tick();
    const std::int64_t resumes = g_resumes - before;
    state.SetItemsProcessed(resumes);
    state.counters["per_resume"] =
        benchmark::Counter(double(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["resumes_per_frame"] = double(resumes) / double(state.iterations());
    state.counters["waiting"] = double(engine.scheduler().routineCount());
}
BENCHMARK(BM_RoutineWaves)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// The same scheduler work with routines that wait for the next frame: no timed queue.
void BM_RoutineNextFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    platform::Engine engine;
    platform::setUpEngine(engine);
    auto& den = engine.createObject("Den").addComponent<Den>();
    struct Loop {
        static platform::Routine run() {
            for (;;) {
                ++g_resumes;
                co_await platform::Component::nextFrame();
            }
        }
    };
    for (int i = 0; i < count; ++i) den.startRoutine(Loop::run());
    engine.runFrames(2);

    const std::int64_t before = g_resumes;
    for (auto _ : state) engine.tick();
    const std::int64_t resumes = g_resumes - before;
    state.SetItemsProcessed(resumes);
    state.counters["per_resume"] =
        benchmark::Counter(double(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineNextFrame)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
