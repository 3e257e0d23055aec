#pragma once
// GuidanceRoute: the refresh step the guidance lines share. It asks the navigation mesh for
// the route from a start to a goal and lays the route's corners onto the line, each raised
// by a height offset along world up; when there is no route the line keeps what it shows.
// A component keeps one for its refresh loops, so the route object is made once and
// reused, and each error it logs is logged once for the component.

#include "platform/nav/nav_route.h"
#include "platform/object/ref.h"
#include "platform/render/line_renderer.h"

#include <string_view>

namespace platform {
class Component;
}

namespace game {

class GuidanceRoute {
public:
    // `owner` and `field` name the line in the error logged (once) while it is unset.
    void refresh(const platform::Component& asker, std::string_view owner, const platform::Ref<platform::LineRenderer>& line,
                 glm::vec3 start, glm::vec3 end, float heightOffset);

private:
    platform::NavMeshPath path_;
    bool warnedNoLine_ = false;
};

}  // namespace game
