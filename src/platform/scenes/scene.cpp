/*
 * Moves root objects in and out of a scene, keeping each object's back pointer in step with its
 * ownership, and looks objects up by name or path. A findActive call with a slash goes through
 * find and then tests the object found; without one it searches the tree depth first.
 */
#include "platform/scenes/scene.h"

#include <algorithm>

namespace platform {

void Scene::addRoot(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::takeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    roots_.erase(it);
    taken->scene_ = nullptr;
    return taken;
}

GameObject* Scene::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != rootName || root->isDestroyRequested()) continue;
        if (slash == std::string_view::npos) return root.get();
        // A miss below this root does not end the search, as another root may share its name: for
        // "A/B/C", each root named "A" is asked for "B/C".
        if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::findActive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* o = find(nameOrPath);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    auto walk = [&](auto&& self, GameObject& o) -> GameObject* {
        if (!o.activeInHierarchy() || o.isDestroyRequested()) return nullptr;
        if (o.name() == nameOrPath) return &o;
        for (const auto& child : o.children())
            if (GameObject* found = self(self, *child)) return found;
        return nullptr;
    };
    for (const auto& root : roots_)
        if (GameObject* found = walk(walk, *root)) return found;
    return nullptr;
}

}  // namespace platform
