#pragma once
// NavMesh: where animals can walk, as a polygon mesh built from a level's geometry, and
// the routes across it. A route runs from a start point to an end point over the areas a
// mask allows; it fails when either end is off the mesh or the end cannot be reached, and
// otherwise yields the route's corners in order, start first and end last.

#include "platform/nav/nav_geometry.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class dtNavMesh;

namespace platform {

// What the mesh is built for: how fine the walkable field is sampled and the size and
// reach of the animals that walk it (metres and degrees).
struct NavBuildSettings {
    float cellSize = 0.4f;
    float cellHeight = 0.2f;
    float agentHeight = 1.6f;
    float agentRadius = 0.4f;
    float agentMaxClimb = 0.6f;
    float agentMaxSlope = 45.0f;
};

class NavMesh {
public:
    // Area types are bits of a mask: the ground the mesh is built from is all walkable.
    static constexpr int WalkableArea = 0;
    static constexpr int AllAreas = -1;
    // How far from the mesh a route's end may lie and still count as on it.
    static constexpr float kReachAcross = 2.0f, kReachUpDown = 4.0f;

    // The mesh of `geometry`, or null with the reason in `error` (no geometry, nothing
    // walkable, out of memory).
    static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                          std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The route's corners into `corners` (its storage is reused), or false and `corners`
    // untouched. A route is at most kMaxRoutePolygons polygons long.
    bool findRoute(glm::vec3 start, glm::vec3 end, int areaMask, std::vector<glm::vec3>& corners);
    // The point of the mesh nearest to `point` within the reach above, or false.
    bool nearestPoint(glm::vec3 point, glm::vec3& out);
    int polygonCount() const;
    const NavBuildSettings& settings() const { return settings_; }

    dtNavMesh& detour();

    static constexpr int kMaxRoutePolygons = 256;

private:
    NavMesh();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    NavBuildSettings settings_;
};

}  // namespace platform
