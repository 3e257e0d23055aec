/*
 * Keeps two caches: models, read and meshed once per file, and finished meshes, one per file and
 * coat asked for. A request tries the mesh first, then the model, and reads the file only when
 * both are lacking.
 */
#include "platform/model/creature_library.h"

#include "platform/content/content.h"
#include "platform/content/content_error.h"

namespace platform {

CreatureLibrary& CreatureLibrary::shared() {
    static CreatureLibrary library;
    return library;
}

// Meshes already handed out stay alive through their shared pointers.
void CreatureLibrary::clear() {
    models_.clear();
    meshes_.clear();
}

std::shared_ptr<const CreatureMesh> CreatureLibrary::get(Content& content, const std::string& model,
                                                         const std::string& coat) {
    const std::string file = "models/" + model + ".json";
    const std::string path = content.fullPath(file);
    // The coat is keyed as it was asked for, so an empty name has an entry apart from the first
    // coat's own name.
    if (const auto it = meshes_.find({path, coat}); it != meshes_.end()) return it->second;

    std::shared_ptr<const Model> found;
    if (const auto it = models_.find(path); it != models_.end()) found = it->second;
    if (!found) {
        // Without slashes and dots the name can only mean a file directly in models/.
        if (model.empty() || model.find_first_of("/\\.") != std::string::npos)
            throw ContentError(file, "", "a model is named by a plain word, such as \"wolf\"");
        auto made = std::make_shared<Model>();
        made->description = readCreatureDescription(content.readJson(file), file);
        made->shape = shapeCreature(made->description);
        found = made;
        // Stored only after reading and meshing have both succeeded, as a throw from either must
        // leave no half-made model behind.
        models_[path] = found;
    }
    const Coat* chosen = found->description.coat(coat);
    if (!chosen) throw ContentError(file, "coats", "no coat '" + coat + "'");
    auto mesh = std::make_shared<const CreatureMesh>(dressCreature(found->description, found->shape, *chosen));
    meshes_[{path, coat}] = mesh;
    return mesh;
}

}  // namespace platform
