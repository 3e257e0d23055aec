/*
 * Builds a creature's meshes in two stages. Shaping samples each part's blended volumes as a
 * distance field, meshes the surface and notes which volume lies nearest each vertex; dressing
 * copies that mesh and colours its vertices for one coat. Both walk the tree of parts in step, so
 * dressing needs the same description the shape was made from.
 */
#include "platform/model/creature_mesh.h"

#include "platform/model/surface_nets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

// Smooth step from 0 to 1, flat at both ends: fade(0.35, 0.85, 0.6) has t = 0.5 and gives 0.5. The
// two edges must differ, or it divides by zero.
float fade(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A repeatable value from 0 to 1 for a lattice point, so the same coat gets the same spots each
// time. The sums are unsigned because those wrap, where signed ones would overflow, and negative
// coordinates work too.
float lattice(glm::ivec3 p) {
    std::uint32_t h = static_cast<std::uint32_t>(p.x) * 73856093u ^ static_cast<std::uint32_t>(p.y) * 19349663u ^
                      static_cast<std::uint32_t>(p.z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Smooth noise from 0 to 1 with features about one unit across.
float valueNoise(glm::vec3 p) {
    const glm::vec3 floor = glm::floor(p);
    const glm::ivec3 i(floor);
    glm::vec3 f = p - floor;
    // Eases the fractions so that the slope is zero at the cell borders and no creases show there.
    f = f * f * (3.0f - 2.0f * f);
    float result = 0;
    // The bits of c pick the cell's corners: c = 5 is (1, 0, 1). The eight weights add up to 1, so
    // the blend stays between 0 and 1.
    for (int c = 0; c < 8; ++c) {
        const glm::ivec3 o(c & 1, (c >> 1) & 1, (c >> 2) & 1);
        const float w = (o.x ? f.x : 1 - f.x) * (o.y ? f.y : 1 - f.y) * (o.z ? f.z : 1 - f.z);
        result += w * lattice(i + o);
    }
    return result;
}

// Folds the volumes together in their listed order, each with its own blend against the union of
// those before it, so reordering them can change the surface.
float partDistance(const std::vector<Volume>& volumes, glm::vec3 p) {
    float d = std::numeric_limits<float>::max();
    for (const Volume& v : volumes) d = smoothUnion(d, signedDistance(v.shape, p), v.blend);
    return d;
}

// Compares the plain distances without blending, so paint changes sharply between volumes even
// where the surface flows smoothly. On a tie the earlier volume wins.
std::uint16_t nearestVolume(const std::vector<Volume>& volumes, glm::vec3 p) {
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t v = 0; v < volumes.size(); ++v)
        if (const float d = signedDistance(volumes[v].shape, p); d < best) {
            best = d;
            nearest = v;
        }
    return static_cast<std::uint16_t>(nearest);
}

ShapedPart shapePart(const CreatureDescription& description, const PartDescription& part, glm::vec3 parentPivot) {
    ShapedPart shaped;
    shaped.name = part.name;
    shaped.pivot = part.pivot;
    shaped.position = part.pivot - parentPivot;
    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const Volume& v : part.volumes) {
        const float r = std::max(v.shape.fromRadius, v.shape.toRadius);
        // The larger radius is used at both ends, which may make the box roomier than a tapering
        // volume needs.
        low = glm::min(low, glm::min(v.shape.from, v.shape.to) - r);
        high = glm::max(high, glm::max(v.shape.from, v.shape.to) + r);
    }
    const float cell = part.cell > 0 ? part.cell : description.cell;
    // Two cells of room on every side keep the surface off the edge of the sampled box: 0.05 at
    // the default cell of 0.025.
    const float margin = 2 * cell;
    const auto field = [&part](glm::vec3 p) { return partDistance(part.volumes, p); };
    shaped.mesh = meshSurface(field, low - margin, high + margin, cell);
    shaped.volumeOf.reserve(shaped.mesh.vertices.size());
    for (Vertex& v : shaped.mesh.vertices) {
        // The nearest volume must be found before the vertex moves, as the volumes are in model
        // space and the mesh ends up about the pivot.
        shaped.volumeOf.push_back(nearestVolume(part.volumes, v.position));
        v.position -= part.pivot;
    }
    // Passing this pivot makes the lower part's position relative to it: a pivot at (0.1, 0.3,
    // 0.3) under one at (0.1, 0.55, 0.3) sits at (0, -0.25, 0).
    for (const PartDescription& below : part.lower) shaped.lower.push_back(shapePart(description, below, part.pivot));
    return shaped;
}

CreaturePart dressPart(const CreatureDescription& description, const PartDescription& part, const ShapedPart& shaped,
                       const Coat& coat) {
    CreaturePart dressed;
    dressed.name = shaped.name;
    dressed.position = shaped.position;
    // A copy, because the shape is kept uncoloured for other coats.
    MeshData mesh = shaped.mesh;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& v = mesh.vertices[i];
        const Volume& volume = part.volumes[shaped.volumeOf[i]];
        // The base colour remains when neither the coat nor the creature knows the paint. Adding
        // the pivot back below puts the pattern in model space, so spots run on across
        // neighbouring parts.
        glm::vec3 colour = coat.base;
        if (volume.paint == "coat") colour = coatColour(coat, v.position + shaped.pivot, v.normal);
        else if (const glm::vec3* paint = description.paint(coat, volume.paint)) colour = *paint;
        v.color = glm::vec4(colour, 1);
    }
    dressed.mesh = BuiltMesh::make(std::move(mesh));
    for (std::size_t i = 0; i < shaped.lower.size() && i < part.lower.size(); ++i)
        dressed.lower.push_back(dressPart(description, part.lower[i], shaped.lower[i], coat));
    return dressed;
}

std::size_t countTriangles(const std::vector<CreaturePart>& parts) {
    std::size_t n = 0;
    for (const CreaturePart& p : parts) n += p.mesh->data.triangleCount() + countTriangles(p.lower);
    return n;
}

}  // namespace

std::size_t CreatureMesh::triangleCount() const { return countTriangles(parts); }

glm::vec3 coatColour(const Coat& coat, glm::vec3 p, glm::vec3 n) {
    glm::vec3 c = coat.base;
    if (coat.spots) {
        const float share = std::clamp(coat.spotShare, 0.0f, 1.0f);
        // Dividing by the spot size stretches the noise to patches about that wide; the floor of
        // 0.01 prevents a division by zero.
        const float patch = valueNoise(p / std::max(coat.spotSize, 0.01f));
        // A larger share lowers the threshold: 0.35 fades the spots in between noise values of
        // 0.61 and 0.69.
        c = glm::mix(c, *coat.spots, fade(1 - share - 0.04f, 1 - share + 0.04f, patch));
    }
    // Back and belly go over the spots and cannot meet: the back needs a normal with y above 0.35,
    // the belly one with y below -0.1.
    if (coat.back) c = glm::mix(c, *coat.back, fade(0.35f, 0.85f, n.y));
    if (coat.belly) c = glm::mix(c, *coat.belly, fade(0.1f, 0.55f, -n.y));
    return c;
}

CreatureShape shapeCreature(const CreatureDescription& description) {
    CreatureShape shape;
    for (const PartDescription& part : description.parts) shape.parts.push_back(shapePart(description, part, glm::vec3(0)));
    return shape;
}

CreatureMesh dressCreature(const CreatureDescription& description, const CreatureShape& shape, const Coat& coat) {
    CreatureMesh mesh;
    for (std::size_t i = 0; i < shape.parts.size() && i < description.parts.size(); ++i)
        mesh.parts.push_back(dressPart(description, description.parts[i], shape.parts[i], coat));
    return mesh;
}

CreatureMesh buildCreatureMesh(const CreatureDescription& description, const Coat& coat) {
    return dressCreature(description, shapeCreature(description), coat);
}

}  // namespace platform
