#pragma once
// Trail: a fading ribbon left behind a moving object. It records where its object has
// been while it emits; points older than `time` seconds fall away. Its ribbon line, when
// set, is drawn through the points (in world space, `startWidth` wide).

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/line_renderer.h"

#include <glm/vec3.hpp>

#include <deque>

namespace platform {

class Trail : public Component {
public:
    // Seconds a point stays on the ribbon.
    float time = 0.5f;
    // Metres the object must move before another point is added.
    float minVertexDistance = 0.1f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    bool emitting = true;
    // The line that shows the ribbon; optional (without one the trail is only recorded).
    Ref<LineRenderer> ribbon;

    struct Point {
        glm::vec3 position;
        double bornAt;
    };
    const std::deque<Point>& points() const { return points_; }

    // Forgets the ribbon drawn so far; the next point starts a fresh one.
    void clear();

    void lateUpdate() override;

protected:
    // Adds this frame's point and drops the expired ones; call once per frame after
    // movement.
    void record();

private:
    void showRibbon();
    std::deque<Point> points_;
};

}  // namespace platform
