#include "platform/object/game_object.h"

#include "platform/object/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go with the object; no hooks run from here (the engine ran
    // them when the object was destroyed, or the whole world is going away).
    children_.clear();
    components_.clear();
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const bool should = live_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (should == activeInHierarchy_) return;
    activeInHierarchy_ = should;
    // A hook below may show or hide this object again; each step checks it is still wanted.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == should; ++i) {
        Component& c = *components_[i];
        if (should) world_.activateComponent(c);
        else world_.deactivateComponent(c, true);
    }
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_ == should; ++i)
        children_[i]->refreshActiveInHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) world_.activateComponent(c);
}

}  // namespace platform
