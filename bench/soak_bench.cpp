// A long session: the gameplay scene of the real content restarted 10,000 times in one
// process, a little play between restarts, with resident memory sampled along the way.
// What a restart leaves behind (log and journal lines, cached content, pooled objects)
// must stay bounded: the growth over the restarts after a warm-up is reported, and the
// run is marked failed when it reaches 1 MB.
//
//   build/bench/soak_bench

#include "app/game_registry.h"

#include "platform/audio/audio_device.h"
#include "platform/content/content.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/store.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kGameplayScene = 2;
constexpr int kRestarts = 10000;
// Caches fill and rings wrap during the first restarts; growth counts from here on.
constexpr int kWarmUp = 4000;
constexpr double kAllowedGrowthBytes = 1 << 20;

double residentBytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

void restartTheLevel(platform::Engine& engine) {
    engine.scenes().loadScene(kGameplayScene);
    for (int frame = 0; frame < 10; ++frame) engine.tick();
}

void BM_LevelRestarts(benchmark::State& state) {
    auto store = platform::Store::open(":memory:");
    platform::Store::setCurrent(store.get());
    platform::AudioDevice::install(platform::makeAudioDevice(platform::AudioBackend::Simulated));
    for (auto _ : state) {
        platform::Engine engine;
        app::registerGameComponents(engine.registry());
        engine.scenes().readBuildList();
        double afterWarmUp = 0, peak = 0;
        for (int restart = 1; restart <= kRestarts; ++restart) {
            restartTheLevel(engine);
            if (restart == kWarmUp) afterWarmUp = residentBytes();
            if (restart > kWarmUp && restart % 500 == 0) peak = std::max(peak, residentBytes());
        }
        const double growth = std::max(0.0, std::max(peak, residentBytes()) - afterWarmUp);
        state.counters["restarts"] = kRestarts;
        state.counters["rss_after_warm_up_MB"] = afterWarmUp / (1 << 20);
        state.counters["rss_growth_KB"] = growth / 1024;
        if (growth >= kAllowedGrowthBytes) state.SkipWithError("resident memory grew by 1 MB or more");
        engine.shutdown();
    }
    platform::AudioDevice::install(nullptr);
    platform::Store::setCurrent(nullptr);
}
BENCHMARK(BM_LevelRestarts)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
