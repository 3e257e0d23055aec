#pragma once
// The route query components ask: from a start point to an end point across the level's
// navigation mesh. NavMeshPath is the route object a component makes once and reuses.

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace platform {

class Component;

struct NavMeshPath {
    // The last route found, start first; kept when a later query fails.
    std::vector<glm::vec3> corners;
    bool warnedNoMesh = false;
};

// True, with the route's corners in `path`, when the mesh holds a route; false otherwise
// (an end off the mesh or cut off) and `path` keeps what it had. A level with no mesh is
// a logged error naming the asking component (its type and object), once per route
// object, and no route.
bool calculatePath(const Component& asker, std::string_view askerType, glm::vec3 start, glm::vec3 end, int areaMask,
                   NavMeshPath& path);

}  // namespace platform
