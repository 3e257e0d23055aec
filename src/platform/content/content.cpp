#include "platform/content/content.h"

#include "platform/content/codec.h"
#include "platform/content/registry.h"
#include "platform/content/template.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

std::string Content::defaultRoot() {
    if (const char* env = std::getenv("MOONFANG_CONTENT"); env && *env) return env;
    return MOONFANG_CONTENT_DIR;
}

void Content::setRoot(std::string root) {
    root_ = std::move(root);
    templates_.clear();
    assets_.clear();
}

std::string Content::fullPath(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return path;
    return root_ + "/" + path;
}

nlohmann::json Content::readJson(const std::string& path) const {
    std::ifstream in(fullPath(path), std::ios::binary);
    if (!in) throw ContentError(path, "", "the file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(path, "", "not valid JSON (byte " + std::to_string(e.byte) + ")");
    }
}

std::shared_ptr<const Template> Content::loadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    nlohmann::json file = readJson(path);
    if (!file.is_object() || !file.contains("object") || !file["object"].is_object())
        throw ContentError(path, "", "a template holds one object: {\"object\": {...}}");
    auto loaded = std::make_shared<const Template>(path, std::move(file["object"]));
    templates_[path] = loaded;
    return loaded;
}

std::shared_ptr<void> Content::loadAsset(std::type_index type, const std::string& path, const Registry& registry) {
    if (auto it = assets_.find(path); it != assets_.end()) {
        if (it->second.type != type) throw ContentError(path, "", "this asset is of another type");
        return it->second.value;
    }
    const nlohmann::json file = readJson(path);
    const TypeInfo* info = registry.find(type);
    if (!info || !info->createRecord) throw ContentError(path, "", "this kind of asset is not registered");
    if (!file.is_object() || !file.contains("type") || file["type"] != info->name)
        throw ContentError(path, "/type", "expected an asset of type " + info->name);
    auto value = info->createRecord();
    ResolveContext context(registry, this, path);
    if (file.contains("fields")) {
        auto scope = context.at("fields");
        readRecord(*info, value.get(), file["fields"], context);
    }
    assets_.emplace(path, CachedAsset{type, value});
    return value;
}

}  // namespace platform
