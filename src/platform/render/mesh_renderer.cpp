/*
 * Translates shapes to and from the names and numbers used in content. Both directions go through
 * one name table, indexed by the enum's value.
 */
#include "platform/render/mesh_renderer.h"

#include <array>

namespace platform {
namespace {

// Must keep the order of Shape's enumerators: a position here is cast straight to a Shape.
constexpr std::array<std::string_view, 6> kShapeNames = {"box", "sphere", "cylinder", "capsule", "cone", "plane"};

}  // namespace

std::string_view shapeName(Shape shape) {
    const auto i = static_cast<std::size_t>(shape);
    // A value outside the table reads as "box", so writing one yields a valid name.
    return i < kShapeNames.size() ? kShapeNames[i] : "box";
}

void Codec<Shape>::read(const nlohmann::json& j, Shape& out, ResolveContext& ctx) {
    // Names must match exactly, including case.
    if (j.is_string()) {
        const auto name = j.get<std::string>();
        for (std::size_t i = 0; i < kShapeNames.size(); ++i)
            if (kShapeNames[i] == name) {
                out = static_cast<Shape>(i);
                return;
            }
        ctx.fail("no shape '" + name + "' (there are box, sphere, cylinder, capsule, cone and plane)");
    }
    int value = 0;
    Codec<int>::read(j, value, ctx);
    if (value < 0 || value >= static_cast<int>(kShapeNames.size()))
        ctx.fail("no shape number " + std::to_string(value) + " (0 to 5)");
    out = static_cast<Shape>(value);
}

}  // namespace platform
