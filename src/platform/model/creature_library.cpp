#include "platform/model/creature_library.h"

#include "platform/content/content.h"
#include "platform/content/content_error.h"

namespace platform {

CreatureLibrary& CreatureLibrary::shared() {
    static CreatureLibrary library;
    return library;
}

void CreatureLibrary::clear() {
    descriptions_.clear();
    meshes_.clear();
}

std::shared_ptr<const CreatureMesh> CreatureLibrary::get(Content& content, const std::string& model,
                                                         const std::string& coat) {
    const std::string file = "models/" + model + ".json";
    const std::string path = content.fullPath(file);
    if (const auto it = meshes_.find({path, coat}); it != meshes_.end()) return it->second;

    std::shared_ptr<const CreatureDescription> description;
    if (const auto it = descriptions_.find(path); it != descriptions_.end()) description = it->second;
    if (!description) {
        if (model.empty() || model.find_first_of("/\\.") != std::string::npos)
            throw ContentError(file, "", "a model is named by a plain word, such as \"wolf\"");
        description = std::make_shared<const CreatureDescription>(readCreatureDescription(content.readJson(file), file));
        descriptions_[path] = description;
    }
    const Coat* chosen = description->coat(coat);
    if (!chosen) throw ContentError(file, "coats", "no coat '" + coat + "'");
    auto mesh = std::make_shared<const CreatureMesh>(buildCreatureMesh(*description, *chosen));
    meshes_[{path, coat}] = mesh;
    return mesh;
}

}  // namespace platform
