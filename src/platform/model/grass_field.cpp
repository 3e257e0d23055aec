/*
 * Scatters tufts over a Terrain and bakes them into one mesh when the component wakes. Each tuft
 * draws its position and looks from one seeded generator, is dropped if it falls in a clearing,
 * and otherwise adds its blades and perhaps a flower to the shared mesh. The finished mesh goes to
 * a ModelRenderer added to the same object, so the Terrain must already be there and later changes
 * to the fields have no effect on what was built.
 */
#include "platform/model/grass_field.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/model_renderer.h"
#include "platform/render/terrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace platform {
namespace {

constexpr int kBladesPerTuft = 3;
constexpr int kMaxTufts = 20000;

// A thin triangle from its root up to its tip, seen from either side.
void addBlade(MeshData& mesh, glm::vec3 root, glm::vec3 tip, glm::vec3 across, glm::vec4 low, glm::vec4 high) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 up(0, 1, 0);
    mesh.vertices.push_back({root - across, up, {}, low});
    mesh.vertices.push_back({root + across, up, {}, low});
    mesh.vertices.push_back({tip, up, {}, high});
    // The same three corners go in twice with opposite winding, so back-face culling can't hide
    // the blade. The normal is straight up for both, which lights the grass like the ground below
    // it.
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 1});
}

// A flower: a short stem and a head of two crossed petals facing up.
void addFlower(MeshData& mesh, glm::vec3 root, float height, float angle, glm::vec4 colour, glm::vec4 stem) {
    const glm::vec3 head = root + glm::vec3(0, height, 0);
    const glm::vec3 side(std::cos(angle), 0, std::sin(angle));
    addBlade(mesh, root, head, side * 0.012f, stem, stem);
    const glm::vec3 other(-side.z, 0, side.x);
    for (const glm::vec3 petal : {side, other}) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const glm::vec3 up(0, 1, 0);
        const glm::vec3 a = head - petal * 0.1f, b = head + petal * 0.1f;
        // Both vectors are perpendicular and of length one, so each petal is a flat diamond 0.2
        // long and 0.16 wide.
        const glm::vec3 wide = glm::cross(petal, up) * 0.08f;
        mesh.vertices.push_back({a, up, {}, colour});
        mesh.vertices.push_back({head - wide, up, {}, colour});
        mesh.vertices.push_back({b, up, {}, colour});
        mesh.vertices.push_back({head + wide, up, {}, colour});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3,
                                                 first, first + 2, first + 1, first, first + 3, first + 2});
    }
}

}  // namespace

void GrassField::wake() {
    const Terrain* ground = gameObject().getComponent<Terrain>();
    if (!ground) {
        log::error("GrassField on {}: there is no Terrain on its object to grow on", gameObject().path());
        return;
    }
    // A negative count becomes 0, which also keeps the cast to an unsigned size in the reserve
    // below from turning huge.
    const int count = std::clamp(tufts, 0, kMaxTufts);
    if (count != tufts) log::warning("GrassField on {}: {} tufts are more than {}; it grows {}", gameObject().path(), tufts, kMaxTufts, count);

    std::mt19937 random(static_cast<std::uint32_t>(seed));
    std::uniform_real_distribution<float> unit(0, 1);
    // A clearing packs a circle into a vec3: x and y hold its x and z on the ground, and z holds
    // its radius. Squared distances avoid a root, and a tuft exactly on the rim stays.
    const auto clear = [this](float x, float z) {
        for (const glm::vec3& c : clearings)
            if ((x - c.x) * (x - c.x) + (z - c.y) * (z - c.y) < c.z * c.z) return false;
        return true;
    };

    MeshData mesh;
    mesh.vertices.reserve(static_cast<std::size_t>(count) * kBladesPerTuft * 3);
    const float blade = std::max(height, 0.01f);
    for (int i = 0; i < count; ++i) {
        float x = unit(random) * ground->size.x, z = unit(random) * ground->size.z;
        // Dividing by the terrain's size gets the two unit numbers back, one for the distance and
        // one for the angle. With a radius of 10, a draw of 0.25 lands at distance 5, since a
        // quarter of the disc's area lies within half its radius.
        if (radius > 0) {
            // Evenly over the disc: the square root spreads them out toward the rim.
            const float r = radius * std::sqrt(x / ground->size.x), a = 2 * std::numbers::pi_v<float> * z / ground->size.z;
            x = centre.x + r * std::cos(a);
            z = centre.y + r * std::sin(a);
        }
        // Every tuft draws the same numbers, so a clearing moves no other tuft.
        const float shade = 0.8f + 0.35f * unit(random), tall = 0.6f + 0.8f * unit(random), turn = unit(random);
        const float flower = unit(random), hue = unit(random);
        if (!clear(x, z)) continue;
        // Roots sink 0.02 into the ground so that blades set off from the root don't hover on a
        // slope.
        const glm::vec3 root(x, ground->heightAt(x, z) - 0.02f, z);
        const glm::vec4 low = glm::vec4(glm::vec3(grassColor) * shade, 1), high = glm::vec4(glm::vec3(tipColor) * shade, 1);
        for (int b = 0; b < kBladesPerTuft; ++b) {
            // The three blades stand a third of a turn apart, starting from the tuft's own random
            // turn.
            const float angle = 2 * std::numbers::pi_v<float> * (turn + static_cast<float>(b) / kBladesPerTuft);
            const glm::vec3 lean(std::cos(angle), 0, std::sin(angle));
            // Later blades are shorter, at 1, 0.85 and 0.7 of the tuft's height. With the default
            // height of 0.35 and tall between 0.6 and 1.4, the first blade rises 0.21 to 0.49.
            const glm::vec3 tip = root + glm::vec3(0, blade * tall * (1 - 0.15f * b), 0) + lean * (0.08f * blade);
            addBlade(mesh, root + lean * 0.03f, tip, glm::vec3(-lean.z, 0, lean.x) * 0.03f, low, high);
        }
        if (flower < flowerShare && !flowerColors.empty()) {
            // Three colours and a hue of 0.5 give 1.5, hence index 1. The min guards against a
            // float draw that rounds up to 1, which would index past the end.
            const auto pick = std::min(flowerColors.size() - 1, static_cast<std::size_t>(hue * flowerColors.size()));
            addFlower(mesh, root, blade * (1.0f + 0.4f * tall), turn * 6.28f, flowerColors[pick], low);
        }
    }
    // Counted before the move below, which gives the mesh's contents away.
    triangles_ = mesh.triangleCount();
    gameObject().addComponent<ModelRenderer>().mesh = BuiltMesh::make(std::move(mesh));
}

void GrassField::registerType(Registry& registry) {
    registry.component<GrassField>("GrassField")
        .field("tufts", &GrassField::tufts)
        .field("flowerShare", &GrassField::flowerShare)
        .field("height", &GrassField::height)
        .field("grassColor", &GrassField::grassColor)
        .field("tipColor", &GrassField::tipColor)
        .field("flowerColors", &GrassField::flowerColors)
        .field("centre", &GrassField::centre)
        .field("radius", &GrassField::radius)
        .field("clearings", &GrassField::clearings)
        .field("seed", &GrassField::seed);
}

}  // namespace platform
