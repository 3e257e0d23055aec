// The first load of the game's own menu and gameplay scenes in a process, as a player's
// start and first level see it: every sound the scene names is new to the process. With
// an empty clip cache (the first run on a device) the sounds are made on the worker thread
// while the scene goes on loading; with a filled one (every later run) they are read back.
//
//   build/bench/game_scene_load_bench

#include "app/game_registry.h"
#include "core/util.h"
#include "platform/audio/clip_library.h"
#include "platform/content/content.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path cacheFolder(bool filled) {
    return fs::temp_directory_path() / ("moonfang-bench-clips-" + std::to_string(::getpid()) + (filled ? "-kept" : "-new"));
}

void BM_FirstSceneLoad(benchmark::State& state, const char* scene, bool cacheFilled) {
    auto store = platform::Store::open(":memory:");
    platform::Store::setCurrent(store.get());
    const fs::path cache = cacheFolder(cacheFilled);
    for (auto _ : state) {
        // A new engine each round: nothing of the last round's scene is left to unload.
        state.PauseTiming();
        auto engine = std::make_unique<platform::Engine>();
        app::registerGameComponents(engine->registry());
        engine->content().setRoot(MOONFANG_BENCH_CONTENT_DIR);
        platform::ClipLibrary::clear();
        if (!cacheFilled) fs::remove_all(cache);
        platform::ClipLibrary::setCacheFolder(cache);
        platform::Journal::clear();
        platform::Log::clear();
        game::Util::currentLevel = 0;
        state.ResumeTiming();
        if (!engine->scenes().loadSceneNow(scene)) {
            state.SkipWithError("the scene did not load");
            break;
        }
        state.PauseTiming();
        platform::ClipLibrary::waitUntilMade();  // the next round starts from nothing again
        engine.reset();
        state.ResumeTiming();
    }
    platform::ClipLibrary::clear();
    fs::remove_all(cache);
    platform::Store::setCurrent(nullptr);
}
BENCHMARK_CAPTURE(BM_FirstSceneLoad, menu_first_run, "scenes/menu.json", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSceneLoad, menu_later_run, "scenes/menu.json", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSceneLoad, gameplay_first_run, "scenes/gameplay.json", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSceneLoad, gameplay_later_run, "scenes/gameplay.json", true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
