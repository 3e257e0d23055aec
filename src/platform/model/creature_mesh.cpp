#include "platform/model/creature_mesh.h"

#include "platform/model/surface_nets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

float fade(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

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
    f = f * f * (3.0f - 2.0f * f);
    float result = 0;
    for (int c = 0; c < 8; ++c) {
        const glm::ivec3 o(c & 1, (c >> 1) & 1, (c >> 2) & 1);
        const float w = (o.x ? f.x : 1 - f.x) * (o.y ? f.y : 1 - f.y) * (o.z ? f.z : 1 - f.z);
        result += w * lattice(i + o);
    }
    return result;
}

float partDistance(const std::vector<Volume>& volumes, glm::vec3 p) {
    float d = std::numeric_limits<float>::max();
    for (const Volume& v : volumes) d = smoothUnion(d, signedDistance(v.shape, p), v.blend);
    return d;
}

glm::vec3 paintAt(const CreatureDescription& description, const Coat& coat, const std::vector<Volume>& volumes,
                  glm::vec3 p, glm::vec3 n) {
    const Volume* nearest = &volumes.front();
    float best = std::numeric_limits<float>::max();
    for (const Volume& v : volumes)
        if (const float d = signedDistance(v.shape, p); d < best) {
            best = d;
            nearest = &v;
        }
    if (nearest->paint == "coat") return coatColour(coat, p, n);
    const glm::vec3* paint = description.paint(coat, nearest->paint);
    return paint ? *paint : coat.base;
}

CreaturePart buildPart(const CreatureDescription& description, const Coat& coat, const PartDescription& part,
                       glm::vec3 parentPivot) {
    CreaturePart built;
    built.name = part.name;
    built.position = part.pivot - parentPivot;

    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const Volume& v : part.volumes) {
        const float r = std::max(v.shape.fromRadius, v.shape.toRadius);
        low = glm::min(low, glm::min(v.shape.from, v.shape.to) - r);
        high = glm::max(high, glm::max(v.shape.from, v.shape.to) + r);
    }
    const float margin = 2 * description.cell;
    const auto field = [&part](glm::vec3 p) { return partDistance(part.volumes, p); };
    MeshData mesh = meshSurface(field, low - margin, high + margin, description.cell);
    for (Vertex& v : mesh.vertices) {
        v.color = glm::vec4(paintAt(description, coat, part.volumes, v.position, v.normal), 1);
        v.position -= part.pivot;
    }
    built.mesh = BuiltMesh::make(std::move(mesh));
    for (const PartDescription& below : part.lower) built.lower.push_back(buildPart(description, coat, below, part.pivot));
    return built;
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
        const float patch = valueNoise(p / std::max(coat.spotSize, 0.01f));
        c = glm::mix(c, *coat.spots, fade(1 - share - 0.04f, 1 - share + 0.04f, patch));
    }
    if (coat.back) c = glm::mix(c, *coat.back, fade(0.35f, 0.85f, n.y));
    if (coat.belly) c = glm::mix(c, *coat.belly, fade(0.1f, 0.55f, -n.y));
    return c;
}

CreatureMesh buildCreatureMesh(const CreatureDescription& description, const Coat& coat) {
    CreatureMesh mesh;
    for (const PartDescription& part : description.parts)
        mesh.parts.push_back(buildPart(description, coat, part, glm::vec3(0)));
    return mesh;
}

}  // namespace platform
