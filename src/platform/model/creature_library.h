#pragma once
// CreatureLibrary: creature meshes built once per model and coat and kept for the rest of
// the run, so that every copy of a rabbit, and every scene load after the first, reuses
// the same meshes; a model's surfaces are meshed once and dressed in each of its coats. Descriptions are read from "models/<model>.json" in the content folder.

#include "platform/model/creature_mesh.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {

class Content;

class CreatureLibrary {
public:
    // The model in that coat (its first coat when `coat` is empty). Throws ContentError
    // when the description cannot be read or has no such coat; a failure is not kept, so
    // a mended file is read again.
    std::shared_ptr<const CreatureMesh> get(Content& content, const std::string& model, const std::string& coat);

    std::size_t size() const { return meshes_.size(); }
    void clear();

    // The library of this process.
    static CreatureLibrary& shared();

private:
    struct Model {
        CreatureDescription description;
        CreatureShape shape;
    };
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> models_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const CreatureMesh>> meshes_;
};

}  // namespace platform
