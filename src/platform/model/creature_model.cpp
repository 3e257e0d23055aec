/*
 * Gives a game object its creature when it wakes: the mesh comes from the shared library, and its
 * tree of parts becomes a matching tree of child objects, each with a renderer. A soft shade on
 * the ground may be added under the body.
 */
#include "platform/model/creature_model.h"

#include "platform/content/content_error.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/model/creature_library.h"
#include "platform/object/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/engine.h"

#include <algorithm>

namespace platform {
namespace {

// The shade is a little wider than the body and lies just above the ground.
constexpr float kShadowWidth = 1.3f;
constexpr float kShadowLift = 0.02f;
const glm::vec4 kShadowColour{0.02f, 0.05f, 0.03f, 0.45f};

// Returns how many objects it made, lower parts included. Each lower part becomes a child of the
// part above it, so its position is relative to that pivot and it follows when the upper part
// turns.
int addParts(Engine& engine, GameObject& parent, const std::vector<CreaturePart>& parts) {
    int count = 0;
    for (const CreaturePart& part : parts) {
        GameObject& object = engine.createObject(part.name, &parent);
        object.transform().setLocalPosition(part.position);
        object.addComponent<ModelRenderer>().mesh = part.mesh;
        count += 1 + addParts(engine, object, part.lower);
    }
    return count;
}

void addShadow(Engine& engine, GameObject& parent, const CreatureMesh& mesh) {
    const auto body = std::find_if(mesh.parts.begin(), mesh.parts.end(),
                                   [](const CreaturePart& p) { return p.name == "Body"; });
    // Only the top parts are searched, and a model with none called "Body" gets no shade.
    if (body == mesh.parts.end()) return;
    // The mesh lies about its pivot, so adding the part's position brings its bounds into the
    // model's space.
    const glm::vec3 low = body->position + body->mesh->low, high = body->position + body->mesh->high;
    GameObject& shadow = engine.createObject("Shadow", &parent);
    shadow.transform().setLocalPosition({(low.x + high.x) / 2, kShadowLift, (low.z + high.z) / 2});
    auto& shade = shadow.addComponent<MeshRenderer>();
    shade.shape = Shape::Plane;
    // A body 0.4 wide and 1 long gets a shade 0.4 × 1.3 × 1.4 = 0.728 wide and 1.3 long.
    shade.size = {(high.x - low.x) * kShadowWidth * 1.4f, 1, (high.z - low.z) * kShadowWidth};
    shade.texture = "shadow";
    shade.color = kShadowColour;
    shade.unlit = true;
}

}  // namespace

void CreatureModel::wake() {
    std::shared_ptr<const CreatureMesh> mesh;
    try {
        mesh = CreatureLibrary::shared().get(engine().content(), model, coat);
    } catch (const ContentError& e) {
        // A model that cannot be loaded is logged and leaves the object without parts, and the
        // error goes no further.
        log::error("CreatureModel on {}: {}", gameObject().path(), e.what());
        return;
    }
    // Both counts cover the creature alone; the shade is not included.
    parts_ = addParts(engine(), gameObject(), mesh->parts);
    triangles_ = mesh->triangleCount();
    if (shadow) addShadow(engine(), gameObject(), *mesh);
}

void CreatureModel::registerType(Registry& registry) {
    registry.component<CreatureModel>("CreatureModel")
        .field("model", &CreatureModel::model)
        .field("coat", &CreatureModel::coat)
        .field("shadow", &CreatureModel::shadow);
}

}  // namespace platform
