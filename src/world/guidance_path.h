#pragma once
// GuidancePath: the refresh loop the guidance lines share. Every `PathUpdateSpeed` seconds
// of game time, while the line's own condition holds, it draws the walkable route between
// the line's two ends onto `Path`, raised by `PathHeightOffset`; a failed route keeps the
// line as it was, and the line keeps its last points when the loop ends. The wait and the
// route object are made once and reused.
//
// Each line says when it keeps going, where its ends are, and whether starting it again
// replaces its loop (PathDrawScript adds a loop on every start, CollectableSpawner keeps one).

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/line_renderer.h"
#include "world/guidance_route.h"

#include <glm/glm.hpp>

#include <string_view>

namespace game {

class GuidancePath : public platform::Component {
public:
    platform::Ref<platform::LineRenderer> Path;
    float PathHeightOffset;
    float PathUpdateSpeed = 0.25f;

    // Starts the refresh loop.
    void SpawnNewObject();

protected:
    GuidancePath(std::string_view type, float heightOffset, bool oneLoop)
        : PathHeightOffset(heightOffset), type_(type), oneLoop_(oneLoop) {}

    // Tested before each refresh; false ends the loop for good.
    virtual bool keepsGoing() = 0;
    // The route's ends now, or false to draw nothing at this refresh.
    virtual bool ends(glm::vec3& start, glm::vec3& end) = 0;
    virtual void loopStarts() {}

    std::string_view type() const { return type_; }

private:
    platform::Routine DrawPath();

    std::string_view type_;
    bool oneLoop_;
    platform::RoutineId loop_;
    // The route object the loops reuse; it also remembers what was logged for this component.
    GuidanceRoute route_;
};

}  // namespace game
