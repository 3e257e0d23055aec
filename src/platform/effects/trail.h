#pragma once
// Trail: a fading ribbon left behind a moving object. It records where its object has
// been while it emits; points older than `time` seconds fall away. The renderer draws the
// ribbon from points(); the model here is what it draws from.

#include "platform/object/component.h"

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

    struct Point {
        glm::vec3 position;
        double bornAt;
    };
    const std::deque<Point>& points() const { return points_; }

    // Forgets the ribbon drawn so far; the next point starts a fresh one.
    void clear() { points_.clear(); }

    void lateUpdate() override;

protected:
    // Adds this frame's point and drops the expired ones; call once per frame after
    // movement.
    void record();

private:
    std::deque<Point> points_;
};

}  // namespace platform
