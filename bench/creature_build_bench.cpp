// Building the creatures a scene load meets for the first time: reading each model's
// description from the content folder and meshing every part in one coat. Later copies and
// later loads reuse the library's meshes, so this is paid once per model and coat a run.
//
//   build/bench/creature_build_bench

#include "platform/content/content.h"
#include "platform/model/creature_library.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_BuildCreature(benchmark::State& state, std::string model) {
    platform::Content content;
    std::size_t triangles = 0;
    for (auto _ : state) {
        platform::CreatureLibrary library;
        triangles = library.get(content, model, "")->triangleCount();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

// Level 1's cast: wolves in five coats, rabbits in three, ducks in two.
void BM_BuildLevelOneCast(benchmark::State& state) {
    platform::Content content;
    for (auto _ : state) {
        platform::CreatureLibrary library;
        for (const char* coat : {"grey", "silver", "tawny", "umber", "snow"}) library.get(content, "wolf", coat);
        for (const char* coat : {"brown", "grey", "white"}) library.get(content, "rabbit", coat);
        for (const char* coat : {"drake", "hen"}) library.get(content, "duck", coat);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_BuildCreature, wolf, std::string("wolf"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCreature, rabbit, std::string("rabbit"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCreature, duck, std::string("duck"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCreature, stag, std::string("stag"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCreature, bear, std::string("bear"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCreature, crocodile, std::string("crocodile"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCreature, horse, std::string("horse"))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLevelOneCast)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
