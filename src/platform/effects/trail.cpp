#include "platform/effects/trail.h"

#include "platform/object/transform.h"
#include "platform/runtime/engine.h"

#include <glm/geometric.hpp>

namespace platform {

void Trail::lateUpdate() { record(); }

void Trail::record() {
    const double now = engine().time();
    while (!points_.empty() && now - points_.front().bornAt > time) points_.pop_front();
    if (!emitting) return;
    const glm::vec3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

}  // namespace platform
