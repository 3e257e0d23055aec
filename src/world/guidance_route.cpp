/*
 * Checks the line, asks for the path, then copies its corners over.
 */
#include "world/guidance_route.h"

#include "platform/log/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"

namespace game {

void GuidanceRoute::refresh(const platform::Component& asker, std::string_view owner,
                            const platform::Ref<platform::LineRenderer>& line, glm::vec3 start, glm::vec3 end,
                            float heightOffset) {
    platform::LineRenderer* drawn = line.get();
    if (!drawn) {
        // The flag is never reset, so a line that is set and later lost is not reported again.
        if (!warnedNoLine_)
            platform::log::error("{} on {}: Path is not set; there is no line to draw the route on", owner,
                                 asker.gameObject().name());
        warnedNoLine_ = true;
        return;
    }
    if (!platform::calculatePath(asker, owner, start, end, platform::NavMesh::AllAreas, path_)) return;
    const int count = static_cast<int>(path_.corners.size());
    // The count is set before the points so that each index exists when written; 3 corners fill 0
    // to 2.
    drawn->setPositionCount(count);
    for (int i = 0; i < count; ++i)
        drawn->setPosition(i, path_.corners[static_cast<std::size_t>(i)] + glm::vec3(0, heightOffset, 0));
}

}  // namespace game
