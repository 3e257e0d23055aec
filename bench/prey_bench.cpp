// Fifty prey living on one level: herds of deer, hares, a rival pack and bears on 80 × 80 m
// of ground with its navigation mesh, while the player's wolf lopes round among them, so
// they graze, wander, flee, circle and charge. What one frame of the frame loop costs them
// together (their behaviour and the crowd that walks them; no renderer), and what it
// allocates. The goal is under 1 ms a frame and no allocation.
//
//   build/bench/prey_bench
//
// "allocs_per_frame" counts every allocation of the measured frames; "roused" is how many
// animals on average were fleeing or fighting rather than grazing or wandering.

#include "counting_new.h"

#include "platform/character/animal_controller.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/services/random.h"
#include "prey/health.h"
#include "prey/prey_behaviour.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<game::PreyTuning> tuning(const char* species, const char* behaviour, float herdRadius) {
    auto t = std::make_shared<game::PreyTuning>();
    t->species = species;
    t->behaviour = behaviour;
    t->herdRadius = herdRadius;
    t->grazeTime = 2;
    t->noticeDistance = 14;
    t->calmDistance = 22;
    if (t->behaviour == "fight") {
        t->damage = 1;
        t->circleRadius = std::string(species) == "wolf" ? 4.0f : 0.0f;
        t->courage = 1;
    }
    return t;
}

struct Level {
    platform::Engine engine;
    platform::AnimalController* wolf = nullptr;
    std::vector<game::PreyBehaviour*> prey;

    Level() {
        platform::Random::global().reseed(7);
        platform::GameObject& world = engine.createObject("World");
        platform::GameObject& ground = engine.createObject("Ground", &world);
        ground.transform().setPosition({0, -0.5f, 0});
        auto& box = ground.addComponent<platform::Collider>();
        box.shape = "box";
        box.size = {80, 1, 80};
        world.addComponent<platform::NavMeshSurface>().buildNow();

        platform::GameObject& w = engine.createObject("Wolf");
        w.setTag("PlayerWolf");
        wolf = &w.addComponent<platform::AnimalController>();
        w.addComponent<game::Health>().maxHealth = 1e9f;

        struct Group {
            const char* species;
            const char* behaviour;
            int herds, size;
            float herdRadius;
        };
        const Group groups[] = {{"deer", "flee", 4, 5, 4}, {"rabbit", "flee", 16, 1, 0}, {"wolf", "fight", 2, 4, 5},
                                {"bear", "fight", 6, 1, 0}};
        int placed = 0;
        for (const Group& g : groups) {
            auto t = tuning(g.species, g.behaviour, g.herdRadius);
            for (int h = 0; h < g.herds; ++h) {
                platform::GameObject& herd = engine.createObject(std::string(g.species) + "s");
                const float angle = 0.9f * static_cast<float>(placed);
                const glm::vec3 middle(std::cos(angle) * 25, 0, std::sin(angle) * 25);
                for (int i = 0; i < g.size; ++i, ++placed) {
                    platform::GameObject& animal = engine.createObject(g.species, &herd);
                    animal.transform().setPosition(middle + glm::vec3(i % 3, 0, i / 3) * 1.5f);
                    animal.addComponent<platform::NavMeshAgent>();
                    animal.addComponent<game::Health>();
                    auto& behaviour = animal.addComponent<game::PreyBehaviour>();
                    behaviour.tuning = t;
                    behaviour.wolf = wolf;
                    prey.push_back(&behaviour);
                }
            }
        }
        // Past the first frames' starts and every animal's first route.
        for (int i = 0; i < 600; ++i) frame();
    }

    // The wolf lopes a wide circle through the herds (placed, so the bench measures the
    // prey, not the player's controller), then the frame runs.
    void frame() {
        const float t = static_cast<float>(engine.time()) * 0.25f;
        wolf->transform().setPosition({std::cos(t) * 24, 0, std::sin(t) * 24});
        engine.tick();
    }
};

void BM_FiftyPreyFrame(benchmark::State& state) {
    Level level;
    const std::int64_t before = bench_support::allocations.load();
    std::int64_t frames = 0, roused = 0;
    for (auto _ : state) {
        level.frame();
        ++frames;
        for (const game::PreyBehaviour* p : level.prey) roused += p->state() > game::PreyBehaviour::Wander;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench_support::allocations.load() - before) / double(frames));
    state.counters["agents"] = double(level.prey.size());
    state.counters["roused"] = benchmark::Counter(double(roused) / double(frames));
}
BENCHMARK(BM_FiftyPreyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
