// The physics world's fixed step with 500 colliders, as a busy level would have: 400 solid
// boxes (trees, rocks, fences) on a grid, 80 trigger volumes (checkpoints, pickups, sound
// triggers) among them and 20 animals with capsules walking about, each touching a trigger
// now and then. One frame of the headless clock runs exactly one fixed step.
//
//   build/bench/physics_bench
//
// "contacts_per_step" is the number of trigger contacts reported per step, to show the
// step did real work; "allocs_per_step" counts operator new during the timed steps (Bullet
// keeps its own pools and is not counted).

#include "counting_new.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Counts every contact its trigger hears.
class ContactCounter : public platform::Component {
public:
    static inline long long heard = 0;
    void onContactBegin(platform::Collider&) override { ++heard; }
    void onContactStay(platform::Collider&) override { ++heard; }
    void onContactEnd(platform::Collider&) override { ++heard; }
};

void BM_FixedStep500Colliders(benchmark::State& state) {
    platform::Engine engine;
    platform::setUpEngine(engine);
    engine.setFixedDeltaTime(1.0 / 60);
    auto add = [&engine](const char* name, const char* shape, glm::vec3 at, bool trigger) -> platform::GameObject& {
        platform::GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<platform::Collider>();
        c.shape = shape;
        c.isTrigger = trigger;
        return o;
    };
    for (int i = 0; i < 400; ++i) add("Rock", "box", {float(i % 20) * 4, 0.5f, float(i / 20) * 4}, false);
    for (int i = 0; i < 80; ++i)
        add("Mark", "sphere", {float(i % 10) * 8 + 2, 0.5f, float(i / 10) * 10 + 2}, true).addComponent<ContactCounter>();
    std::vector<platform::GameObject*> walkers;
    for (int i = 0; i < 20; ++i) walkers.push_back(&add("Wolf", "capsule", {float(i) * 4 + 2, 1, 2}, false));
    engine.tick();

    double t = 0;
    ContactCounter::heard = 0;
    const std::int64_t allocationsBefore = bench_support::allocations.load();
    for (auto _ : state) {
        t += 1.0 / 60;
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const float phase = float(t) * 0.5f + float(i);
            walkers[i]->transform().setPosition({float(i) * 4 + 2 + 1.5f * std::sin(phase), 1, 2 + 38 * (0.5f + 0.5f * std::sin(phase * 0.3f))});
        }
        engine.tick();
    }
    const double steps = double(state.iterations());
    state.counters["contacts_per_step"] = benchmark::Counter(double(ContactCounter::heard) / steps);
    state.counters["allocs_per_step"] = benchmark::Counter(double(bench_support::allocations.load() - allocationsBefore) / steps);
}
BENCHMARK(BM_FixedStep500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
