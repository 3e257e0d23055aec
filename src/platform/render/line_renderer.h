#pragma once
// LineRenderer: a ribbon of `width` through its points, turned to face the camera, or
// lying flat facing up when `flat` is on (a guidance line on the ground). Points are in
// world space unless useWorldSpace is off, when they are in the object's own space.

#include "platform/render/renderer.h"
#include "platform/render/mesh.h"

#include <vector>

namespace platform {

class LineRenderer : public Renderer {
public:
    float width = 0.2f;
    bool useWorldSpace = true;
    bool flat = false;
    std::vector<glm::vec3> positions;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; existing ones are kept.
    void setPositionCount(int count);
    // An index outside the points is a logged error and changes nothing.
    void setPosition(int index, glm::vec3 position);
    glm::vec3 getPosition(int index) const;
    void setPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
};

// The ribbon's triangles in world space: two corners per point, `width` apart, across the
// line and across the view from `eye` (or level, when `flat`). Fewer than two distinct
// points make no ribbon.
MeshData buildRibbon(const std::vector<glm::vec3>& points, float width, glm::vec3 eye, bool flat = false);

}  // namespace platform
