/*
 * Builds a level's navigation mesh and publishes the surface in a per-engine list, through which
 * agents and route queries find it. Starting schedules a build for the next frame, while buildNow
 * does the work at once and can be repeated. A new mesh replaces the old only after it has been
 * built, and the crowd is then dropped and made again on demand. The crowd refers to the mesh, so
 * it must always go first.
 */
#include "platform/nav/nav_mesh_surface.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// The surfaces of each engine that hold a mesh, oldest first.
std::unordered_map<Engine*, std::vector<NavMeshSurface*>>& surfaces() {
    static std::unordered_map<Engine*, std::vector<NavMeshSurface*>> all;
    return all;
}

// Removing the engine's entry with its last surface keeps no stale engine pointer as a key.
void forget(Engine* engine, NavMeshSurface* surface) {
    auto it = surfaces().find(engine);
    if (it == surfaces().end()) return;
    std::erase(it->second, surface);
    if (it->second.empty()) surfaces().erase(it);
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    // Unlisted first, so active() cannot return a surface that is being torn down.
    forget(engine_, this);
    // Agents still on the mesh fall off it before the crowd goes.
    if (crowd_) crowd_->clear();
}

void NavMeshSurface::start() {
    if (!mesh_) startRoutine(buildNextFrame());
}

Routine NavMeshSurface::buildNextFrame() {
    co_await nextFrame();
    buildNow();
}

// Returns false with the previous mesh, crowd and agents untouched when the build fails, because
// nothing is replaced until the new mesh exists.
bool NavMeshSurface::buildNow() {
    const auto began = std::chrono::steady_clock::now();
    NavGeometry geometry;
    collectNavGeometry(gameObject(), geometry);
    for (const Ref<GameObject>& stage : stages)
        if (stage) collectNavGeometry(*stage, geometry, true);
    std::string error;
    std::unique_ptr<NavMesh> built = NavMesh::build(geometry, buildSettings(), error);
    buildMilliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (!built) {
        log::error("NavMeshSurface on {}: no navigation mesh: {}", gameObject().name(), error);
        return false;
    }
    // Agents on the old mesh walk on from where they stand on the new one.
    std::vector<NavMeshAgent*> walking;
    // The agents are collected and the crowd destroyed before the mesh is replaced, as the crowd
    // was made over the old one.
    if (crowd_) walking = crowd_->clear();
    crowd_.reset();
    mesh_ = std::move(built);
    polygonCount = mesh_->polygonCount();
    engine_ = &engine();
    // Removing and appending moves a rebuilt surface to the newest place without listing it twice.
    // It must be listed before the agents rejoin, as they look it up through active().
    forget(engine_, this);
    surfaces()[engine_].push_back(this);
    for (NavMeshAgent* agent : walking) agent->rejoin();
    log::info("NavMeshSurface on {}: {} polygons from {} triangles in {:.1f} ms", gameObject().name(), polygonCount,
              geometry.triangleCount(), buildMilliseconds);
    return true;
}

NavBuildSettings NavMeshSurface::buildSettings() const {
    // The values are matched by position, so they must keep the order of NavBuildSettings.
    return {cellSize, cellHeight, agentHeight, agentRadius, agentMaxClimb, agentMaxSlope};
}

// Needs a built mesh, which it dereferences when making the crowd.
NavCrowd& NavMeshSurface::crowd() {
    if (!crowd_) crowd_ = std::make_unique<NavCrowd>(engine(), *mesh_);
    return *crowd_;
}

NavMeshSurface* NavMeshSurface::active(Engine& engine) {
    auto it = surfaces().find(&engine);
    if (it == surfaces().end()) return nullptr;
    // Searched from the back so the newest live surface wins; when it goes, the one before it
    // takes over.
    for (auto s = it->second.rbegin(); s != it->second.rend(); ++s)
        if ((*s)->isAlive() && (*s)->mesh_) return *s;
    return nullptr;
}

void NavMeshSurface::registerType(Registry& registry) {
    registry.component<NavMeshSurface>("NavMeshSurface")
        .field("cellSize", &NavMeshSurface::cellSize)
        .field("cellHeight", &NavMeshSurface::cellHeight)
        .field("agentHeight", &NavMeshSurface::agentHeight)
        .field("agentRadius", &NavMeshSurface::agentRadius)
        .field("agentMaxClimb", &NavMeshSurface::agentMaxClimb)
        .field("agentMaxSlope", &NavMeshSurface::agentMaxSlope)
        .field("stages", &NavMeshSurface::stages)
        .field("buildMilliseconds", &NavMeshSurface::buildMilliseconds)
        .field("polygonCount", &NavMeshSurface::polygonCount)
        .op("BuildNow", &NavMeshSurface::buildNow);
}

}  // namespace platform
