#pragma once
// Meshes the surface where a signed-distance field crosses zero: the field is sampled on a
// grid, each grid cell the surface passes through gets one vertex (where the surface
// crosses its edges, on average), and each grid edge it crosses joins the four cells
// round that edge with a quad. Normals follow the field's gradient, so the surface is
// smooth. Triangles face out of the negative (inside) region.

#include "platform/render/mesh.h"

#include <glm/glm.hpp>

#include <functional>

namespace platform {

// Samples per axis at most; a finer ask is coarsened to fit.
inline constexpr int kMaxSurfaceSamples = 128;

// The surface of `field` within [low, high], sampled every `cell` metres. The field should
// be positive on the box's faces (leave a margin), or the surface is open there.
MeshData meshSurface(const std::function<float(glm::vec3)>& field, glm::vec3 low, glm::vec3 high, float cell);

}  // namespace platform
