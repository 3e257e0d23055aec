#pragma once
// ObjectBuilder: turns the object descriptions of a scene or template file into objects,
// in steps so an asynchronous load can spread the work over frames. Objects are made
// first, then every field is set (so references between them resolve), and only then do
// they join the world. Any error throws ContentError and leaves nothing half-built.

#include "platform/content/codec.h"
#include "platform/content/content_error.h"
#include "platform/object/game_object.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Content;
class Engine;

class ObjectBuilder {
public:
    // objects: a JSON array of root object descriptions, kept by the builder; jsonPath:
    // where it stands in the file.
    ObjectBuilder(Engine& engine, Content& content, std::string file, nlohmann::json objects,
                  std::string jsonPath);
    // One root description that outlives the builder (a template's), read in place.
    struct OneRoot {};
    ObjectBuilder(Engine& engine, Content& content, std::string file, const nlohmann::json& root,
                  std::string jsonPath, OneRoot);
    ~ObjectBuilder();

    // Builds everything and throws it away: a ContentError tells what would fail. "@*Type"
    // references are answered by stand-ins, since what they find is only there when a copy
    // is spawned.
    void check();

    std::size_t total() const { return plan_.size(); }
    std::size_t created() const { return created_; }
    // Makes up to budget more objects; true once all exist.
    bool createSome(std::size_t budget);
    void setFields();

    std::vector<std::unique_ptr<GameObject>> takeRoots() { return std::move(roots_); }
    const std::vector<GameObject*>& fileOrder() const { return fileOrder_; }

private:
    struct Planned {
        const nlohmann::json* description;
        std::string jsonPath;
        int parent;  // index into the plan, -1 for a root
    };
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string jsonPath;
    };
    void planAll(const nlohmann::json& roots, const std::string& jsonPath);
    void checkDescription(const nlohmann::json& description, const std::string& jsonPath);
    GameObject* find(std::string_view path) const;
    Component* standIn(std::string_view typeName);

    Engine& engine_;
    Content& content_;
    std::string file_;
    nlohmann::json objects_;
    std::vector<Planned> plan_;
    bool checking_ = false;
    std::vector<std::unique_ptr<GameObject>> standIns_;
    std::size_t created_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> fileOrder_;
    std::vector<PendingFields> fields_;
    ResolveContext context_;
};

}  // namespace platform
