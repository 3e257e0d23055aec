/*
 * Keeps a queue of timed positions, oldest first, and copies it to the line each frame. Expired
 * points leave at the front even when not emitting, so a stopped trail still runs out.
 */
#include "platform/effects/trail.h"

#include "platform/object/transform.h"
#include "platform/runtime/engine.h"

#include <glm/geometric.hpp>

namespace platform {

void Trail::lateUpdate() { record(); }

void Trail::clear() {
    points_.clear();
    showRibbon();
}

void Trail::record() {
    const double now = engine().time();
    while (!points_.empty() && now - points_.front().bornAt > time) points_.pop_front();
    if (emitting) {
        const glm::vec3 here = transform().position();
        // Measured from the last stored point, not the last frame, so slow movement adds up until
        // it counts.
        if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, now});
    }
    showRibbon();
}

void Trail::showRibbon() {
    LineRenderer* line = ribbon.get();
    if (!line) return;
    // Copied in place, so a steady trail reuses the line's storage.
    line->useWorldSpace = true;
    line->width = startWidth;
    line->positions.resize(points_.size());
    std::size_t i = 0;
    for (const Point& p : points_) line->positions[i++] = p.position;
}

}  // namespace platform
