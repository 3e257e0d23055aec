#pragma once
// Scene: one loaded scene file (or the scene of objects kept across loads), owning its
// root objects in file order.

#include "platform/object/game_object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene {
public:
    Scene(int buildIndex, std::string path, std::string name)
        : buildIndex_(buildIndex), path_(std::move(path)), name_(std::move(name)) {}

    int buildIndex() const { return buildIndex_; }
    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    void addRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> takeRoot(GameObject& object);

    // An object by "/" path from a root, shown or hidden.
    GameObject* find(std::string_view path) const;
    // An active object by name anywhere, or by "/" path from a root.
    GameObject* findActive(std::string_view nameOrPath) const;

private:
    int buildIndex_;
    std::string path_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
