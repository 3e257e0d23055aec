// The navigation mesh of level 1 as it plays: its terrain (104 × 104 m), the trunks of its
// seventeen placed trees and the thirty its tree scatter adds, and its six rocks; built
// from the level's own content (every other component left out), then routes across it.
//
//   build/bench/nav_bench
//
// "polygons" is the size of the mesh built; "corners" the mean corners of a route, to show
// the routes bend round what stands in the way.

#include "platform/content/content.h"
#include "platform/content/template.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// Keeps only what the mesh is built from.
void keepColliders(nlohmann::json& object) {
    if (object.contains("components")) {
        nlohmann::json kept = nlohmann::json::array();
        for (auto& c : object["components"])
            if (c["type"] == "Collider") kept.push_back(c);
        object["components"] = kept;
    }
    if (object.contains("children"))
        for (auto& child : object["children"]) keepColliders(child);
}

struct Level1 {
    platform::Engine engine;
    platform::GameObject* world = nullptr;

    Level1() {
        nlohmann::json level = engine.content().readJson("templates/levels/level1.json");
        nlohmann::json worldJson = level["object"]["children"][0];
        keepColliders(worldJson);
        platform::Template world1("bench/world.json", worldJson);
        world = platform::spawn(world1);
        // The scattered trees: a trunk each, where the tree scatter would put them.
        std::mt19937 random(1);
        std::uniform_real_distribution<float> across(0, 104);
        for (int i = 0; i < 30; ++i) {
            platform::GameObject& tree = engine.createObject("Scattered", world);
            const glm::vec3 at(across(random), 0, across(random) * 0.4f);
            tree.transform().setPosition(at);
            auto& trunk = tree.addComponent<platform::Collider>();
            trunk.shape = "capsule";
            trunk.radius = 0.25f;
            trunk.height = 2.4f;
            trunk.center = {0, 1.2f, 0};
        }
        engine.tick();
    }
};

// The level's mesh, built from its geometry as it stands.
std::unique_ptr<platform::NavMesh> buildMesh(const Level1& level, benchmark::State& state) {
    platform::NavGeometry geometry;
    platform::collectNavGeometry(*level.world, geometry);
    std::string error;
    auto mesh = platform::NavMesh::build(geometry, {}, error);
    if (!mesh) state.SkipWithError(error.c_str());
    return mesh;
}

void BM_NavMeshBuildLevel1(benchmark::State& state) {
    Level1 level;
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = buildMesh(level, state);
        if (!mesh) return;
        polygons = mesh->polygonCount();
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuildLevel1)->Unit(benchmark::kMillisecond);

void BM_RouteQueryLevel1(benchmark::State& state) {
    Level1 level;
    auto mesh = buildMesh(level, state);
    if (!mesh) return;
    // From the wolf's start to each of the valley's marks and to two far hillsides.
    const glm::vec3 start(62.5f, 0, 55);
    const glm::vec3 ends[] = {{61, 0, 62}, {63, 0, 66}, {69, 0, 65}, {64, 0, 58}, {88, 1.4f, 70}, {48, 2.8f, 92}};
    std::vector<glm::vec3> corners;
    corners.reserve(platform::NavMesh::kMaxRoutePolygons);
    long long routes = 0, found = 0, cornerCount = 0;
    for (auto _ : state) {
        const glm::vec3& end = ends[routes++ % std::size(ends)];
        if (mesh->findRoute(start, end, platform::NavMesh::AllAreas, corners)) {
            ++found;
            cornerCount += static_cast<long long>(corners.size());
        }
    }
    state.counters["found"] = benchmark::Counter(double(found) / double(routes));
    state.counters["corners"] = benchmark::Counter(found ? double(cornerCount) / double(found) : 0);
}
BENCHMARK(BM_RouteQueryLevel1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
