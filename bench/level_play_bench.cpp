// Level 1 played through by the headless runner, in-process: the scenario that plays it
// with taps, keys and the stick (tests/scenarios/level1_played.scn), from loading the
// gameplay scene to the level-complete panel. The figure that matters is how many seconds
// of game time pass per second of wall time, load included (`x_real_time`).
//
//   build/bench/level_play_bench

#include "app/game_registry.h"
#include "app/scenario/scenario.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/content/content.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/store.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>

namespace {

void BM_PlayLevelOne(benchmark::State& state) {
    const app::Scenario scenario = app::Scenario::load(MOONFANG_BENCH_SOURCE_DIR "/tests/scenarios/level1_played.scn");
    if (!scenario.ok()) {
        state.SkipWithError("the scenario does not parse");
        return;
    }
    platform::AudioDevice::install(platform::makeAudioDevice(platform::AudioBackend::Simulated));
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        auto store = platform::Store::open(":memory:");
        platform::Store::setCurrent(store.get());
        double played = 0;
        {
            platform::Engine engine(std::make_unique<platform::FixedStepClock>(1.0 / 60));
            app::registerGameComponents(engine.registry());
            engine.content().setRoot(MOONFANG_BENCH_CONTENT_DIR);
            engine.scenes().readBuildList();
            std::ostringstream out;
            const app::ScenarioResult result = app::runScenario(scenario, engine, out);
            if (!result.ok()) {
                state.SkipWithError("level 1 was not played through");
                break;
            }
            played = engine.unscaledTime();
        }
        platform::Store::setCurrent(nullptr);
        gameSeconds += played;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.PauseTiming();
        platform::Journal::clear();
        platform::Log::clear();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_PlayLevelOne)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
