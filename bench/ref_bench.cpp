// Object references: what reading, copying and outliving a Ref<T> costs, and what making
// and destroying objects costs around them. 10,000 references to components spread over
// the objects of a level, read in the order they were taken (as a list of targets would be)
// and in a scattered order (as references held by many components would be).
//
//   build/bench/ref_bench
//
// "per_ref" is the time of one pass divided by the references it touched;
// "allocs_per_object" counts heap allocations per object made and destroyed.

#include "counting_new.h"
#include "platform/runtime/engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRefs = 10'000;

struct Scent final : platform::Component {
    float strength = 1;
};

std::vector<platform::Ref<Scent>> makeRefs(platform::Engine& engine, bool scattered) {
    std::vector<platform::Ref<Scent>> refs;
    for (int i = 0; i < kRefs; ++i) refs.emplace_back(engine.createObject("Trail_" + std::to_string(i)).addComponent<Scent>());
    if (scattered) std::shuffle(refs.begin(), refs.end(), std::mt19937(7));
    return refs;
}

void setPerRef(benchmark::State& state, std::int64_t refs) {
    state.SetItemsProcessed(refs);
    state.counters["per_ref"] = benchmark::Counter(double(refs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// range(0): 0 in order, 1 scattered.
void BM_RefRead(benchmark::State& state) {
    platform::Engine engine;
    auto refs = makeRefs(engine, state.range(0) != 0);
    for (auto _ : state) {
        float sum = 0;
        for (const auto& ref : refs)
            if (Scent* s = ref.get()) sum += s->strength;
        benchmark::DoNotOptimize(sum);
    }
    setPerRef(state, std::int64_t(state.iterations()) * kRefs);
}
BENCHMARK(BM_RefRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Copying every reference into a second list, as a component taking its targets does.
void BM_RefCopy(benchmark::State& state) {
    platform::Engine engine;
    auto refs = makeRefs(engine, false);
    std::vector<platform::Ref<Scent>> copies(refs.size());
    for (auto _ : state) {
        std::copy(refs.begin(), refs.end(), copies.begin());
        benchmark::DoNotOptimize(copies.data());
    }
    setPerRef(state, std::int64_t(state.iterations()) * kRefs);
}
BENCHMARK(BM_RefCopy)->Unit(benchmark::kMicrosecond);

// A wave of 1,000 objects with a component made, referenced, destroyed and cleared away
// each pass; the references are read once the objects are gone.
void BM_ObjectChurn(benchmark::State& state) {
    constexpr int kWave = 1'000;
    platform::Engine engine;
    std::vector<std::string> names;
    for (int i = 0; i < kWave; ++i) names.push_back("Rabbit_" + std::to_string(i));
    std::vector<platform::Ref<Scent>> refs(kWave);
    engine.tick();
    const std::int64_t allocationsBefore = bench_support::allocations.load();
    int stale = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWave; ++i) refs[i] = engine.createObject(names[i]).addComponent<Scent>();
        for (auto& ref : refs) engine.destroy(ref->gameObject());
        engine.tick();
        for (const auto& ref : refs) stale += ref ? 0 : 1;
    }
    const std::int64_t allocations = bench_support::allocations.load() - allocationsBefore;
    benchmark::DoNotOptimize(stale);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWave);
    state.counters["per_object"] = benchmark::Counter(double(state.iterations()) * kWave,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_object"] = double(allocations) / (double(state.iterations()) * kWave);
}
BENCHMARK(BM_ObjectChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
