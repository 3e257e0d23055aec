/*
 * Turns a stored template into live objects in two stages. The shared helper builds the whole tree
 * and hands its root to the scene still asleep; each spawn then places that root, and only
 * afterwards brings the objects to life in file order. A content error ends in a log line and
 * null, while the check lets it reach its caller.
 */
#include "platform/content/template.h"

#include "platform/content/object_builder.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"

namespace platform {
namespace {

// Builds the copy at the root of the active scene, not yet alive; null on a content error.
GameObject* build(Engine& engine, const Template& from, std::vector<GameObject*>& order) {
    try {
        ObjectBuilder builder(engine, engine.content(), from.path(), from.description(), "object",
                              ObjectBuilder::OneRoot{});
        builder.createSome(builder.total());
        builder.setFields();
        auto roots = builder.takeRoots();
        // The order must be taken along with the roots, as bringToLife needs it after the builder
        // is gone.
        order = builder.fileOrder();
        // Keep the raw pointer before the move below empties the owning one.
        GameObject* root = roots.front().get();
        engine.scenes().sceneForNewObjects().addRoot(std::move(roots.front()));
        return root;
    } catch (const ContentError& e) {
        log::error("cannot spawn {}", e.what());
        return nullptr;
    }
}

}  // namespace

void checkTemplate(Engine& engine, const Template& from) {
    ObjectBuilder(engine, engine.content(), from.path(), from.description(), "object", ObjectBuilder::OneRoot{})
        .check();
}

GameObject* spawn(const Template& from, Vec3 position, Quat rotation, GameObject* parent) {
    Engine& engine = Engine::current();
    std::vector<GameObject*> order;
    GameObject* root = build(engine, from, order);
    if (!root) return nullptr;
    root->transform().setLocalPosition(position);
    root->transform().setLocalRotation(rotation);
    // True keeps the world placement just set, so the parent's own offset does not shift the copy.
    if (parent) root->transform().setParent(&parent->transform(), true);
    engine.bringToLife(order);
    return root;
}

GameObject* spawn(const Template& from, GameObject* parent) {
    Engine& engine = Engine::current();
    std::vector<GameObject*> order;
    GameObject* root = build(engine, from, order);
    if (!root) return nullptr;
    // False keeps the template's local values, now relative to the parent.
    if (parent) root->transform().setParent(&parent->transform(), false);
    engine.bringToLife(order);
    return root;
}

}  // namespace platform
