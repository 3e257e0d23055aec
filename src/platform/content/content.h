#pragma once
// Content: the game's data folder — scenes, templates, data assets and sound recipes —
// read as JSON, with templates and assets cached by path.

#include "platform/content/content_error.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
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

    // No content file is larger: a device path or a runaway file fails fast instead.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

    const std::string& root() const { return root_; }
    void setRoot(std::string root);
    std::string fullPath(const std::string& path) const;

    // Throws ContentError naming the file (and the byte where parsing stopped). The path
    // stays inside the content folder and names a regular file of at most kMaxFileBytes.
    nlohmann::json readJson(const std::string& path) const;
    // Its objects are checked when it loads, so a broken template fails with the scene
    // that names it rather than when a level spawns it. Throws ContentError.
    std::shared_ptr<const Template> readTemplate(const std::string& path);
    // The same for code that holds a template of its own: null, with a logged error.
    std::shared_ptr<const Template> loadTemplate(const std::string& path);
    // A data asset of a registered record type: {"type": "Products", "fields": {...}}.
    std::shared_ptr<void> loadAsset(std::type_index type, const std::string& path, const Registry& registry);

    // How a template's objects are checked (the scene layer builds a copy and throws it
    // away); without one, templates are only read.
    using TemplateCheck = std::function<void(const Template&)>;
    void setTemplateCheck(TemplateCheck check) { templateCheck_ = std::move(check); }

private:
    // A template names another as it is checked; a chain this long is an error, not a stack overflow.
    static constexpr int kMaxTemplateNesting = 16;

    std::string root_;
    TemplateCheck templateCheck_;
    int templatesBeingChecked_ = 0;
    std::map<std::string, std::shared_ptr<const Template>> templates_;
    struct CachedAsset {
        std::type_index type;
        std::shared_ptr<void> value;
    };
    std::map<std::string, CachedAsset> assets_;
};

}  // namespace platform
