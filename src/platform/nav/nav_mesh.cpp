// The Recast and Detour backend of the navigation mesh: with nav_crowd.cpp, the only files
// that include their headers.
#include "platform/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// With WalkableArea at 0 this is bit 0, value 1. A polygon can be entered when its flags share a
// bit with the query's mask, so a mask of 0 finds nothing.
constexpr unsigned short kWalkFlag = 1 << NavMesh::WalkableArea;
constexpr int kMaxCorners = NavMesh::kMaxRoutePolygons;

// Owns one Recast object and hands it to the matching rcFree function at scope end, so the early
// returns of the build leak nothing. Copying is deleted because two owners would free the same
// object twice.
template <typename T, void (*Free)(T*)>
struct RecastPtr {
    T* p;
    explicit RecastPtr(T* raw) : p(raw) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
    explicit operator bool() const { return p != nullptr; }
};

// The mesh as Recast builds it, one step after another; false names the step that failed.
bool buildPolygons(const NavGeometry& geometry, const NavBuildSettings& s, rcContext& context,
                   rcPolyMesh& polygons, rcPolyMeshDetail& detail, std::string& error) {
    // Recast counts in cells, so the metres are converted here. With the default settings the
    // height is ceil(1.6 / 0.2) = 8 cells, the climb floor(0.6 / 0.2) = 3 and the radius ceil(0.4
    // / 0.4) = 1. Height and radius round up so the clearance is never less than asked for; the
    // climb rounds down so no step is higher than allowed.
    glm::vec3 low, high;
    geometry.bounds(low, high);
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Region sizes are in cells: at a cell size of 0.4 an isolated patch under 64 cells, about 10
    // square metres, is dropped, and regions under 400 cells are merged into a neighbour where
    // possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour polygons hold at most six vertices, so a larger number here would make
    // dtCreateNavMeshData refuse the mesh.
    config.maxVertsPerPoly = 6;
    // The ground's height is sampled every few metres: enough for rolling hills, and the
    // costliest step of the build.
    config.detailSampleDist = 4;
    config.detailSampleMaxError = 2 * s.cellHeight;
    // Room above the highest point so the walkable height over it is known.
    high.y += s.agentHeight;
    std::copy_n(&low.x, 3, config.bmin);
    std::copy_n(&high.x, 3, config.bmax);
    // The grid covers the box in whole cells: 100 metres at a cell size of 0.4 gives 250.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        error = "could not make the height field";
        return false;
    }
    // Zero is Recast's unwalkable area. The marking step only changes triangles no steeper than
    // the slope limit, so the rest stay at zero yet are still rasterized as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), geometry.vertexCount(),
                            geometry.triangles.data(), geometry.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.vertexCount(), geometry.triangles.data(),
                              areas.data(), geometry.triangleCount(), *solid, config.walkableClimb)) {
        error = "could not lay the triangles into the height field";
        return false;
    }
    // The order matters: the first filter makes low obstacles such as kerbs walkable again and
    // would undo the work of the ledge filter if it ran after it. The last one removes floors with
    // too little room above them.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    // Eroding by the agent's radius pulls the walkable area back from walls and edges, so a route
    // can be followed by the agent's centre. It has to come before the regions are formed.
    // Monotone regions need no distance field, which is why none is built; the border size is 0
    // because the level is a single tile.
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildRegionsMonotone(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "could not divide the walkable ground into regions";
        return false;
    }
    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    // Each step feeds the next: region outlines, then convex polygons, then the detail triangles
    // that restore the ground's height inside each polygon.
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, polygons) ||
        !rcBuildPolyMeshDetail(&context, polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               detail)) {
        error = "could not trace the walkable regions into polygons";
        return false;
    }
    // The steps above can all succeed and still leave no polygon, for example when every slope is
    // too steep, so this case gets its own message.
    if (polygons.npolys == 0) {
        error = "nothing in it is walkable";
        return false;
    }
    // Detour's filters test flags and not areas, so a polygon left with flags of 0 could never be
    // entered.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    return true;
}

}  // namespace

// Holds the Detour objects and the scratch buffers findRoute fills. As the buffers and the query
// are shared by calls on one NavMesh, those calls must not overlap.
struct NavMesh::Impl {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    std::array<dtPolyRef, kMaxRoutePolygons> route{};
    std::array<float, kMaxCorners * 3> corners{};

    ~Impl() {
        // The query points into the mesh, so it is freed first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // Each polygon carries its area type as a flag bit; the mask picks the bits to enter.
    static dtQueryFilter filterFor(int areaMask) {
        dtQueryFilter filter;
        // Detour's flags are 16 bits wide: AllAreas, -1, becomes 0xffff and matches every flag.
        filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
        filter.setExcludeFlags(0);
        return filter;
    }

    // Returns 0 when nothing lies in reach. Detour reports success with a reference of 0 in that
    // case, so callers test the reference, and onMesh is only meaningful when it is not 0.
    dtPolyRef nearest(glm::vec3 point, const dtQueryFilter& filter, glm::vec3& onMesh) const {
        // These are half sizes: the box searched reaches 2 metres to each side and 4 up and down
        // from the point.
        const float extents[3] = {kReachAcross, kReachUpDown, kReachAcross};
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, &onMesh.x))) return 0;
        return ref;
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                        std::string& error) {
    if (geometry.empty()) {
        error = "there is no ground to walk on";
        return nullptr;
    }
    // The comparisons are written as negations so that NaN is refused too. The cell sizes are
    // divisors in buildPolygons and must not be 0.
    if (!(settings.cellSize > 0) || !(settings.cellHeight > 0) || !(settings.agentHeight > 0) ||
        !(settings.agentRadius >= 0) || !(settings.agentMaxClimb >= 0)) {
        error = "the cell sizes and the animal's height must be above 0";
        return nullptr;
    }
    // False turns off Recast's own logging and timing.
    rcContext context(false);
    RecastPtr<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!polygons || !detail || !buildPolygons(geometry, settings, context, *polygons, *detail, error)) return nullptr;

    // The parameters borrow the arrays of the two Recast meshes, which must therefore live until
    // dtCreateNavMeshData has copied them. The agent's sizes are in metres here, unlike the cell
    // counts given to Recast.
    dtNavMeshCreateParams params{};
    params.verts = polygons.p->verts;
    params.vertCount = polygons.p->nverts;
    params.polys = polygons.p->polys;
    params.polyAreas = polygons.p->areas;
    params.polyFlags = polygons.p->flags;
    params.polyCount = polygons.p->npolys;
    params.nvp = polygons.p->nvp;
    params.detailMeshes = detail.p->meshes;
    params.detailVerts = detail.p->verts;
    params.detailVertsCount = detail.p->nverts;
    params.detailTris = detail.p->tris;
    params.detailTriCount = detail.p->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    std::copy_n(polygons.p->bmin, 3, params.bmin);
    std::copy_n(polygons.p->bmax, 3, params.bmax);
    params.cs = settings.cellSize;
    params.ch = settings.cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the polygons make no navigation data (too many vertices?)";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->settings_ = settings;
    // DT_TILE_FREE_DATA makes the mesh the owner of the data once init succeeds; on failure it is
    // still ours to free. Later failures must not free it again.
    if (!mesh->impl_->mesh || !mesh->impl_->query ||
        dtStatusFailed(mesh->impl_->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour could not take the navigation data";
        return nullptr;
    }
    // The search may open 2048 nodes. One that runs out before reaching the end comes back as
    // partial, which findRoute treats as no route.
    if (dtStatusFailed(mesh->impl_->query->init(mesh->impl_->mesh, 2048))) {
        error = "Detour could not make a route query";
        return nullptr;
    }
    return mesh;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls it taut into
// corners. The caller's vector is written only after every check has passed, which keeps an
// earlier route intact on failure.
bool NavMesh::findRoute(glm::vec3 start, glm::vec3 end, int areaMask, std::vector<glm::vec3>& corners) {
    // One NaN or infinity in any coordinate makes the sum non-finite, so a single test covers all
    // six.
    if (!std::isfinite(start.x + start.y + start.z + end.x + end.y + end.z)) return false;
    Impl& m = *impl_;
    const dtQueryFilter filter = m.filterFor(areaMask);
    glm::vec3 from, to;
    const dtPolyRef first = m.nearest(start, filter, from);
    const dtPolyRef last = m.nearest(end, filter, to);
    if (!first || !last) return false;
    int polygons = 0;
    const dtStatus found = m.query->findPath(first, last, &from.x, &to.x, &filter, m.route.data(), &polygons,
                                             static_cast<int>(m.route.size()));
    // A partial route stops short of the end: the end is cut off from the start.
    if (dtStatusFailed(found) || (found & DT_PARTIAL_RESULT) || polygons == 0) return false;
    int count = 0;
    // The two null arguments are the per-corner flags and polygon references, which are not needed
    // here.
    if (dtStatusFailed(m.query->findStraightPath(&from.x, &to.x, m.route.data(), polygons, m.corners.data(), nullptr,
                                                  nullptr, &count, kMaxCorners)) ||
        count == 0)
        return false;
    corners.resize(static_cast<std::size_t>(count));
    // The buffer is packed x, y, z: corner 2 sits at indices 6, 7 and 8.
    for (int i = 0; i < count; ++i) corners[i] = {m.corners[3 * i], m.corners[3 * i + 1], m.corners[3 * i + 2]};
    return true;
}

bool NavMesh::nearestPoint(glm::vec3 point, glm::vec3& out) {
    if (!std::isfinite(point.x + point.y + point.z)) return false;
    return impl_->nearest(point, impl_->filterFor(AllAreas), out) != 0;
}

// The whole level is one tile, so tile 0 holds every polygon.
int NavMesh::polygonCount() const {
    // The const reference is needed: Detour's non-const getTile is private.
    const dtNavMesh& mesh = *impl_->mesh;
    const dtMeshTile* tile = mesh.getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

dtNavMesh& NavMesh::detour() { return *impl_->mesh; }

}  // namespace platform
