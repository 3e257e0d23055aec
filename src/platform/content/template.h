#pragma once
// Template: a stored object tree in content/ ("templates/rabbit.json") from which copies
// are spawned into the scene.

#include "platform/object/game_object.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace platform {

class Template {
public:
    Template(std::string path, nlohmann::json object) : path_(std::move(path)), object_(std::move(object)) {}
    const std::string& path() const { return path_; }
    const nlohmann::json& description() const { return object_; }

private:
    std::string path_;
    nlohmann::json object_;
};

class Engine;

// Builds a copy that never comes to life; throws ContentError naming what would fail.
void checkTemplate(Engine& engine, const Template& from);

// A copy of the template at a world position and rotation, at the root of the active scene
// or under a parent. Its objects wake before any of them starts. Null, with a logged
// error, when the template cannot be built.
GameObject* spawn(const Template& from, Vec3 position, Quat rotation, GameObject* parent = nullptr);
GameObject* spawn(const Template& from, GameObject* parent = nullptr);

}  // namespace platform
