/*
 * Gathers the colliders of an object tree into one triangle soup in world space for building a
 * navigation mesh. The walk goes down the tree and turns each solid, enabled collider into a prism
 * or a height grid, appending to whatever the output already holds. The shapes share one winding
 * rule: walkable tops must face up by the right-hand rule, so corner order matters everywhere
 * here.
 */
#include "platform/nav/nav_geometry.h"

#include "platform/object/game_object.h"
#include "platform/physics/collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

int NavGeometry::addVertex(glm::vec3 p) {
    vertices.insert(vertices.end(), {p.x, p.y, p.z});
    // Three floats make one vertex, so the new index is the count after the insert less one.
    return vertexCount() - 1;
}

void NavGeometry::addTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

void NavGeometry::clear() {
    vertices.clear();
    triangles.clear();
}

void NavGeometry::bounds(glm::vec3& low, glm::vec3& high) const {
    // With no vertices both corners stay at the origin; otherwise the first vertex replaces these
    // zeros, so the origin doesn't stretch the box.
    low = high = glm::vec3(0);
    for (int i = 0; i < vertexCount(); ++i) {
        const glm::vec3 p(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]);
        low = i == 0 ? p : glm::min(low, p);
        high = i == 0 ? p : glm::max(high, p);
    }
}

namespace {

// Recast takes a triangle as ground when its normal by the right-hand rule points up.
void addQuad(NavGeometry& g, int a, int b, int c, int d) {
    // The corners must go round the quad in order; both halves then keep the same facing.
    g.addTriangle(a, b, c);
    g.addTriangle(a, c, d);
}

// A closed prism: `ring` corners at the bottom, the same raised by `up` at the top.
template <std::size_t N>
void addPrism(NavGeometry& g, const std::array<glm::vec3, N>& ring, glm::vec3 up) {
    std::array<int, N> bottom{}, top{};
    for (std::size_t i = 0; i < N; ++i) {
        bottom[i] = g.addVertex(ring[i]);
        top[i] = g.addVertex(ring[i] + up);
    }
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t j = (i + 1) % N;
        addQuad(g, bottom[i], top[i], top[j], bottom[j]);
    }
    // Fans from corner 0 close the ends. A ring that runs anticlockwise seen from above gives a
    // top that faces up, and the bottom reverses the order to face down. Four corners make two
    // triangles at each end.
    for (std::size_t i = 1; i + 1 < N; ++i) {
        g.addTriangle(top[0], top[i], top[i + 1]);
        g.addTriangle(bottom[0], bottom[i + 1], bottom[i]);
    }
}

void addBox(NavGeometry& g, const Collider& c) {
    const glm::mat4 m = glm::scale(glm::translate(c.transform().localToWorld(), c.center), c.size);
    // Takes z before y, so the calls below read as a ground position followed by a height.
    auto at = [&m](float x, float z, float y) { return glm::vec3(m * glm::vec4(x, y, z, 1)); };
    const std::array<glm::vec3, 4> ring{at(-0.5f, -0.5f, -0.5f), at(-0.5f, 0.5f, -0.5f), at(0.5f, 0.5f, -0.5f),
                                        at(0.5f, -0.5f, -0.5f)};
    // The raising edge is the difference of two transformed points, so it carries the box's
    // rotation and scale and the prism tilts with it.
    addPrism(g, ring, at(-0.5f, -0.5f, 0.5f) - ring[0]);
}

// Spheres and capsules: an upright prism as wide as the shape and as tall.
void addRound(NavGeometry& g, const Collider& c, float radius, float height) {
    const glm::vec3 scale = glm::abs(c.transform().lossyScale());
    // The wider horizontal scale wins: radius 0.5 under a scale of (2, 1, 1) gives 1. Rotation
    // does not tilt the prism, which always stands upright.
    const float r = std::abs(radius) * std::max(scale.x, scale.z);
    const float h = std::abs(height) * scale.y;
    const glm::vec3 middle = c.transform().transformPoint(c.center);
    std::array<glm::vec3, 8> ring{};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float a = static_cast<float>(i) * glm::radians(45.0f);
        // An octagon round the circle, so the circle lies wholly inside it.
        const float reach = r / std::cos(glm::radians(22.5f));
        // The minus on the sine makes the ring run anticlockwise seen from above, as addPrism()
        // needs for a top that faces up.
        ring[i] = middle + glm::vec3(std::cos(a) * reach, -h * 0.5f, -std::sin(a) * reach);
    }
    addPrism(g, ring, {0, h, 0});
}

void addTerrain(NavGeometry& g, const Collider& c) {
    const int n = c.terrainResolution;
    // At least two samples a side are needed, since n - 1 divides below, and the heights must fill
    // the square exactly or they would be read out of bounds.
    if (n < 2 || c.heights.size() != static_cast<std::size_t>(n) * n) return;
    const glm::vec3 scale = glm::abs(c.transform().lossyScale());
    const glm::vec3 middle = c.transform().position() + c.center * c.transform().lossyScale();
    const float width = std::abs(c.size.x) * scale.x, depth = std::abs(c.size.z) * scale.z;
    if (!(width > 0) || !(depth > 0)) return;
    const int first = g.vertexCount();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Samples spread from edge to edge about the middle: three over a width of 10 fall at
            // -5, 0 and 5.
            const float x = middle.x + (static_cast<float>(i) / (n - 1) - 0.5f) * width;
            const float z = middle.z + (static_cast<float>(j) / (n - 1) - 0.5f) * depth;
            g.addVertex({x, middle.y + c.heights[static_cast<std::size_t>(j) * n + i] * scale.y, z});
        }
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            // Indices start at first because other shapes may already be in g. Going a row along z
            // before a column along x makes the quad face up.
            const int a = first + j * n + i;
            addQuad(g, a, a + n, a + n + 1, a + 1);
        }
}

}  // namespace

void collectNavGeometry(const GameObject& root, NavGeometry& out, bool hiddenToo) {
    // Returning here skips the children too, so a hidden or dying object takes its whole branch
    // out.
    if ((!hiddenToo && !root.activeInHierarchy()) || root.isDestroyRequested()) return;
    for (const auto& component : root.components()) {
        const auto* c = dynamic_cast<const Collider*>(component.get());
        // Triggers don't block movement, so they leave no mark on the mesh.
        if (!c || c->isTrigger || !c->enabled()) continue;
        switch (c->shapeKind()) {
        case Collider::Shape::Box: addBox(out, *c); break;
        case Collider::Shape::Sphere: addRound(out, *c, c->radius, 2 * c->radius); break;
        case Collider::Shape::Capsule: addRound(out, *c, c->radius, c->height); break;
        case Collider::Shape::Terrain: addTerrain(out, *c); break;
        case Collider::Shape::None: break;
        }
    }
    for (const auto& child : root.children()) collectNavGeometry(*child, out, hiddenToo);
}

}  // namespace platform
