#pragma once
// NavMeshSurface: the navigation mesh of a level. It builds the mesh from the terrain and
// the solid colliders on its object and below (and on its `stages`, shown or hidden) once the components starting with it have
// started, so what the level spawns as it starts (scattered trees, props) stands in it;
// buildNow() builds at once (and then starting builds nothing more).
// While the surface exists its mesh is the one routes and walking agents use (the newest
// surface's, when there are several). A rebuild keeps the walking agents on it.

#include "platform/nav/nav_mesh.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

#include <memory>
#include <vector>

namespace platform {

class Engine;
class NavCrowd;
class Registry;

class NavMeshSurface : public Component {
public:
    // What the mesh is built for (see NavBuildSettings).
    float cellSize = NavBuildSettings{}.cellSize;
    float cellHeight = NavBuildSettings{}.cellHeight;
    float agentHeight = NavBuildSettings{}.agentHeight;
    float agentRadius = NavBuildSettings{}.agentRadius;
    float agentMaxClimb = NavBuildSettings{}.agentMaxClimb;
    float agentMaxSlope = NavBuildSettings{}.agentMaxSlope;
    // Parts of the level whose solid colliders count while they are still hidden: the
    // stage the animals will walk may be shown only after the mesh is built.
    std::vector<Ref<GameObject>> stages;
    // Filled by the last build: how long it took and how big it came out.
    float buildMilliseconds = 0;
    int polygonCount = 0;

    NavMeshSurface();
    ~NavMeshSurface() override;

    void start() override;
    // Gathers the geometry and builds; a failure is a logged error and leaves no mesh.
    bool buildNow();
    NavMesh* mesh() { return mesh_.get(); }
    NavBuildSettings buildSettings() const;
    // The walking agents on this mesh, made when the first one joins.
    NavCrowd& crowd();

    // The mesh routes use in this engine, or null.
    static NavMeshSurface* active(Engine& engine);

    static void registerType(Registry& registry);

private:
    Routine buildNextFrame();

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    Engine* engine_ = nullptr;
};

}  // namespace platform
