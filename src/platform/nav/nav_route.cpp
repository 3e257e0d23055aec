/*
 * Answers a component's route query from the engine's active surface, logging a missing mesh once
 * per path object, since the flag lives in the path; findRoute leaves the corners alone on
 * failure.
 */
#include "platform/nav/nav_route.h"

#include "platform/log/log.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/object/game_object.h"

namespace platform {

bool calculatePath(const Component& asker, std::string_view askerType, glm::vec3 start, glm::vec3 end, int areaMask,
                   NavMeshPath& path) {
    NavMeshSurface* surface = NavMeshSurface::active(asker.engine());
    if (!surface) {
        if (!path.warnedNoMesh)
            log::error("{} on {}: the level has no navigation mesh, so there is no route", askerType, asker.gameObject().name());
        path.warnedNoMesh = true;
        return false;
    }
    return surface->mesh()->findRoute(start, end, areaMask, path.corners);
}

}  // namespace platform
