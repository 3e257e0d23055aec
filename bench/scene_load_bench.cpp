// Loading a 2,000-object scene file: 100 dens, each with 19 wolves below it. Every den and
// wolf has a component with a few fields, and each wolf refers to its den's component and
// to a wolf of the next den, so the load resolves 3,800 references.
//
//   build/bench/scene_load_bench
//
// The scene file is written into a temporary content folder at start-up. Each load
// replaces the previous scene; the old one is cleared away outside the timing, so the
// figure is the load alone: reading and parsing the file, making the objects, setting
// the fields, resolving the references, then waking and enabling everything.

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/log/journal.h"
#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"
#include "platform/scenes/scene_manager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kDens = 100;
constexpr int kWolvesPerDen = 19;
constexpr int kObjects = kDens * (1 + kWolvesPerDen);

std::filesystem::path g_contentDir;

class BenchDen final : public platform::Component {
public:
    int capacity = 0;
    float warmth = 0;
    std::string label;
    platform::Vec3 entrance{0, 0, 0};
};

class BenchWolf final : public platform::Component {
public:
    void wake() override { ++woken_; }

    float speed = 0;
    int rank = 0;
    bool leader = false;
    std::string call;
    std::vector<int> trail;
    platform::Ref<platform::GameObject> follow;
    platform::Ref<BenchDen> den;

private:
    int woken_ = 0;
};

void registerBenchTypes(platform::Registry& registry) {
    registry.component<BenchDen>("BenchDen")
        .field("capacity", &BenchDen::capacity)
        .field("warmth", &BenchDen::warmth)
        .field("label", &BenchDen::label)
        .field("entrance", &BenchDen::entrance);
    registry.component<BenchWolf>("BenchWolf")
        .field("speed", &BenchWolf::speed)
        .field("rank", &BenchWolf::rank)
        .field("leader", &BenchWolf::leader)
        .field("call", &BenchWolf::call)
        .field("trail", &BenchWolf::trail)
        .field("follow", &BenchWolf::follow)
        .field("den", &BenchWolf::den);
}

nlohmann::json transformAt(int i) {
    return {{"position", {float(i % 17), 0.0f, float(i / 17)}}, {"rotation", {0.0f, float(i % 360), 0.0f}}};
}

nlohmann::json makeScene() {
    auto roots = nlohmann::json::array();
    for (int d = 0; d < kDens; ++d) {
        const std::string den = "Den_" + std::to_string(d);
        const std::string nextDen = "Den_" + std::to_string((d + 1) % kDens);
        auto wolves = nlohmann::json::array();
        for (int w = 0; w < kWolvesPerDen; ++w) {
            wolves.push_back({
                {"name", "Wolf_" + std::to_string(w)},
                {"tag", w == 0 ? "Leader" : "Wolf"},
                {"transform", transformAt(d * kWolvesPerDen + w)},
                {"components",
                 {{{"type", "BenchWolf"},
                   {"fields",
                    {{"speed", 2.5 + w * 0.1},
                     {"rank", w},
                     {"leader", w == 0},
                     {"call", "howl-" + std::to_string(w % 4)},
                     {"trail", {w, w + 1, w + 2}},
                     {"follow", "@/" + nextDen + "/Wolf_" + std::to_string(w)},
                     {"den", "@/" + den + ":BenchDen"}}}}}},
            });
        }
        roots.push_back({
            {"name", den},
            {"transform", transformAt(d)},
            {"components",
             {{{"type", "BenchDen"},
               {"fields",
                {{"capacity", kWolvesPerDen},
                 {"warmth", 0.5 + d * 0.01},
                 {"label", "den of pack " + std::to_string(d)},
                 {"entrance", {float(d), 0.0f, 1.0f}}}}}}},
            {"children", wolves},
        });
    }
    return {{"objects", roots}};
}

void writeFile(const std::string& name, const nlohmann::json& value) {
    std::ofstream(g_contentDir / name) << value.dump(1);
}

void BM_LoadScene(benchmark::State& state) {
    platform::Engine engine;
    platform::setUpEngine(engine);
    registerBenchTypes(engine.registry());
    engine.content().setRoot(g_contentDir.string());
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().loadSceneNow("empty.json");
        platform::Journal::clear();
        state.ResumeTiming();
        if (!engine.scenes().loadSceneNow("pack.json")) {
            state.SkipWithError("the bench scene did not load");
            break;
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kObjects);
    state.counters["per_object"] =
        benchmark::Counter(double(state.iterations()) * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// Reading and parsing the same file alone: the share of a load that is JSON.
void BM_ReadSceneJson(benchmark::State& state) {
    platform::Content content(g_contentDir.string());
    for (auto _ : state) benchmark::DoNotOptimize(content.readJson("pack.json"));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kObjects);
}
BENCHMARK(BM_ReadSceneJson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    g_contentDir = std::filesystem::temp_directory_path() / ("moonfang-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_contentDir);
    writeFile("pack.json", makeScene());
    writeFile("empty.json", {{"objects", nlohmann::json::array()}});

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(g_contentDir);
    return 0;
}
