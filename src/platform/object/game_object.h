#pragma once
// GameObject: a named, tagged scene object with a transform, ordered children and
// components. Showing and hiding it (setActive) runs its components' lifecycle hooks.

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Scene;
class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    // The engine that runs this object (the runtime defines it; it is the world).
    Engine& engine() const;
    Scene* scene() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // "/"-separated names from the scene root.
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return addComponent(makeComponent<T>(std::forward<Args>(args)...));
    }
    // A component made elsewhere; one made without makeComponent takes part in the
    // per-frame hooks its type T here overrides (every hook when T is Component itself).
    template <class T>
        requires std::is_base_of_v<Component, T>
    T& addComponent(std::unique_ptr<T> component) {
        if constexpr (!std::is_same_v<T, Component>)
            if (component->frameHooks_ == Component::kUndeclared) component->frameHooks_ = Component::frameHooksOf<T>();
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) found.push_back(t);
        return found;
    }
    // The first T on this object or a descendant (active ones only unless asked).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isDestroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class ObjectBuilder;

    void refreshActiveInHierarchy();
    void attach(std::unique_ptr<Component> component);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  // part of a loaded scene and past its first activation pass
    bool destroyRequested_ = false;
    Transform transform_{*this};
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
