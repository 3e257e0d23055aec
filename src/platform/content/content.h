#pragma once
// Content: the game's data folder — scenes, templates, data assets and sound recipes —
// read as JSON, with templates and assets cached by path.

#include "platform/content/content_error.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace platform {

class Registry;
class Template;

class Content {
public:
    // The folder the game was built with, unless MOONFANG_CONTENT says otherwise.
    static std::string defaultRoot();

    explicit Content(std::string root = defaultRoot()) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    void setRoot(std::string root);
    std::string fullPath(const std::string& path) const;

    // Throws ContentError naming the file (and the byte where parsing stopped).
    nlohmann::json readJson(const std::string& path) const;
    std::shared_ptr<const Template> loadTemplate(const std::string& path);
    // A data asset of a registered record type: {"type": "Products", "fields": {...}}.
    std::shared_ptr<void> loadAsset(std::type_index type, const std::string& path, const Registry& registry);

private:
    std::string root_;
    std::map<std::string, std::shared_ptr<const Template>> templates_;
    struct CachedAsset {
        std::type_index type;
        std::shared_ptr<void> value;
    };
    std::map<std::string, CachedAsset> assets_;
};

}  // namespace platform
