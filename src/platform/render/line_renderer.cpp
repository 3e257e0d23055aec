/*
 * Keeps a line's points and turns a list of points into a ribbon of triangles. The accessors check
 * the index and log a bad one instead of touching the vector. buildRibbon uses no LineRenderer
 * state: it drops repeated points, places a pair of vertices across the line at each one left, and
 * joins neighbouring pairs with two triangles.
 */
#include "platform/render/line_renderer.h"

#include "platform/log/log.h"

#include <algorithm>

namespace platform {

void LineRenderer::setPositionCount(int count) {
    if (count < 0) {
        log::error("a line cannot have {} points; {} keeps {}", count, name(), positions.size());
        return;
    }
    // Growing keeps the old points and adds new ones at the origin; shrinking drops the tail.
    positions.resize(static_cast<std::size_t>(count), glm::vec3(0));
}

void LineRenderer::setPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount()) {
        log::error("the line on {} has {} points; there is no point {}", name(), positions.size(), index);
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        log::error("the line on {} has {} points; there is no point {}", name(), positions.size(), index);
        return glm::vec3(0);
    }
    return positions[static_cast<std::size_t>(index)];
}

MeshData buildRibbon(const std::vector<glm::vec3>& input, float width, glm::vec3 eye, bool flat) {
    MeshData mesh;
    std::vector<glm::vec3> points;
    // Repeated points would leave a segment without a direction to normalize. Each is compared
    // with the last one kept, not with its neighbour in the input.
    for (const glm::vec3& p : input)
        if (points.empty() || glm::distance(points.back(), p) > 1e-5f) points.push_back(p);
    // Written as a negation so that a NaN width also gives an empty mesh.
    if (points.size() < 2 || !(width > 0)) return mesh;
    float along = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 prev = points[i == 0 ? 0 : i - 1];
        const glm::vec3 next = points[std::min(i + 1, points.size() - 1)];
        // Along the line here; a line that doubles back on itself turns on its own segment.
        glm::vec3 along3 = next - prev;
        if (glm::length(along3) < 1e-6f) along3 = points[i] - prev;
        const glm::vec3 direction = glm::normalize(along3);
        // Flat, the ribbon is seen from straight above wherever the eye is.
        glm::vec3 toEye = flat ? glm::vec3(0, 1, 0) : eye - points[i];
        glm::vec3 across = glm::cross(direction, toEye);
        // The cross product vanishes when the eye looks right along the line, so world up stands
        // in; for a vertical line that vanishes too, and the x axis is used.
        if (glm::length(across) < 1e-6f) across = glm::cross(direction, glm::vec3(0, 1, 0));
        if (glm::length(across) < 1e-6f) across = glm::vec3(1, 0, 0);
        across = glm::normalize(across) * (width * 0.5f);
        // Sums the length so far, so points 3 and then 4 units apart store 0, 3 and 7.
        if (i > 0) along += glm::distance(points[i - 1], points[i]);
        const glm::vec3 normal = glm::length(toEye) > 1e-6f ? glm::normalize(toEye) : glm::vec3(0, 1, 0);
        mesh.vertices.push_back({points[i] - across, normal, {along, 0}});
        mesh.vertices.push_back({points[i] + across, normal, {along, 1}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1. For i = 1, b is 2 and the triangles are 0, 1, 3
            // and 0, 3, 2.
            const auto b = static_cast<std::uint32_t>(2 * i);
            mesh.indices.insert(mesh.indices.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
        }
    }
    mesh.orientTriangles();
    return mesh;
}

}  // namespace platform
