/*
 * Loads JSON files, templates and data assets from one content folder and caches the latter two by
 * path. Every file read here passes through readJson, which confines the path and caps the size
 * before parsing. Templates can run through a check when they are loaded, and that check may come
 * back here for further templates, so the cache and the nesting counter are kept in step around
 * it. Failures are thrown as ContentError, except that loadTemplate logs them and returns null.
 */
#include "platform/content/content.h"

#include "platform/content/bounded_file.h"
#include "platform/content/codec.h"
#include "platform/content/json_text.h"
#include "platform/content/registry.h"
#include "platform/content/template.h"
#include "platform/log/log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The file a content path names, refusing every way out of the content folder.
fs::path confinedFile(const std::string& root, const std::string& path) {
    // Comes first because front() below must not be called on an empty string.
    if (path.empty()) throw ContentError(path, "", "an empty content path");
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || path.front() == '/')
        throw ContentError(path, "", "an absolute path; content paths are relative to the content folder");
    // Normalizing leaves ".." in front only when the path climbs out: "a/../b" becomes "b", but
    // "a/../../b" becomes "../b".
    if (!relative.empty() && *relative.begin() == "..") throw ContentError(path, "", "the path leaves the content folder");
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    // Resolves symbolic links as well, which the test on the text above cannot see, and fails for
    // a file that does not exist.
    const fs::path file = fs::canonical(fs::path(root) / relative, ec);
    if (ec) throw ContentError(path, "", "the file cannot be read");
    // Compares whole path components, so a neighbour such as "content-old" does not count as
    // inside "content".
    const auto [rootEnd, fileAt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (rootEnd != base.end()) throw ContentError(path, "", "the path leads out of the content folder");
    return file;
}

void requireOnlyKeys(const nlohmann::json& file, const std::string& path, std::initializer_list<std::string_view> known) {
    if (auto key = unknownKey(file, known)) throw ContentError(path, "/" + *key, "unknown key '" + *key + "'");
}

}  // namespace

std::string Content::defaultRoot() {
    // An empty variable counts as unset and falls back to the folder built into the program.
    if (const char* env = std::getenv("MOONFANG_CONTENT"); env && *env) return env;
    return MOONFANG_CONTENT_DIR;
}

// Cached entries are keyed by paths relative to the root, so they would name the wrong files after
// a change. Templates and assets already handed out live on through their shared pointers.
void Content::setRoot(std::string root) {
    root_ = std::move(root);
    templates_.clear();
    assets_.clear();
}

std::string Content::fullPath(const std::string& path) const { return root_ + "/" + path; }

nlohmann::json Content::readJson(const std::string& path) const {
    std::string why;
    const auto text = readBoundedFile(confinedFile(root_, path), kMaxFileBytes, why);
    if (!text) throw ContentError(path, "", "the file cannot be read: " + why);
    JsonTextError error;
    auto value = parseJsonText(*text, error);
    if (!value)
        throw ContentError(path, "", error.message + (error.byte ? " (byte " + std::to_string(error.byte) + ")" : ""));
    return std::move(*value);
}

std::shared_ptr<const Template> Content::loadTemplate(const std::string& path) {
    try {
        return readTemplate(path);
    } catch (const ContentError& e) {
        log::error("cannot load the template {}", e.what());
        return nullptr;
    }
}

std::shared_ptr<const Template> Content::readTemplate(const std::string& path) {
    // The key is the path as written, so two spellings of one file are loaded and cached
    // separately.
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    nlohmann::json file = readJson(path);
    if (!file.is_object() || !file.contains("object") || !file["object"].is_object())
        throw ContentError(path, "", "a template holds one object: {\"object\": {...}}");
    requireOnlyKeys(file, path, {"object"});
    auto loaded = std::make_shared<const Template>(path, std::move(file["object"]));
    if (!templateCheck_) return templates_[path] = loaded;
    // Counts the checks still running, so a long chain of templates ends in an error instead of
    // exhausting the stack.
    if (templatesBeingChecked_ >= kMaxTemplateNesting)
        throw ContentError(path, "", "templates name each other more than " + std::to_string(kMaxTemplateNesting) +
                                         " deep");
    // Cached before the check, so a template that names itself meets the copy being checked.
    templates_[path] = loaded;
    ++templatesBeingChecked_;
    try {
        templateCheck_(*loaded);
    } catch (...) {
        --templatesBeingChecked_;
        // Removed so that a later read tries the file again instead of finding a template that
        // failed its check.
        templates_.erase(path);
        throw;
    }
    --templatesBeingChecked_;
    return loaded;
}

std::shared_ptr<void> Content::loadAsset(std::type_index type, const std::string& path, const Registry& registry) {
    if (auto it = assets_.find(path); it != assets_.end()) {
        // Callers cast the untyped pointer to the type they asked for without a check of their
        // own, so a mismatch must stop here.
        if (it->second.type != type) throw ContentError(path, "", "this asset is of another type");
        return it->second.value;
    }
    const nlohmann::json file = readJson(path);
    const TypeInfo* info = registry.find(type);
    if (!info || !info->createRecord) throw ContentError(path, "", "this kind of asset is not registered");
    if (!file.is_object() || !file.contains("type") || file["type"] != info->name)
        throw ContentError(path, "/type", "expected an asset of type " + info->name);
    requireOnlyKeys(file, path, {"type", "fields"});
    auto value = info->createRecord();
    ResolveContext context(registry, this, path);
    if (file.contains("fields")) {
        auto scope = context.at("fields");
        readRecord(*info, value.get(), file["fields"], context);
    }
    // Stored only after the fields were read, so a failed asset is not cached. Later callers with
    // the same path share this one value.
    assets_.emplace(path, CachedAsset{type, value});
    return value;
}

}  // namespace platform
