#include "platform/audio/clip_library.h"

#include "platform/audio/clip_synthesizer.h"
#include "platform/content/content.h"
#include "platform/content/content_error.h"

#include <charconv>
#include <map>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

struct LibraryState {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> byFullReference;
    std::map<const AudioClip*, std::string> references;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

// "sounds/duck.json#2" → path "sounds/duck.json", variant 2.
void split(std::string_view reference, std::string& path, std::size_t& variant) {
    const auto hash = reference.rfind('#');
    path = std::string(reference.substr(0, hash));
    variant = 0;
    if (hash == std::string_view::npos) return;
    const std::string_view digits = reference.substr(hash + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), variant);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw ContentError(path, "", "\"" + std::string(digits) + "\" is not a variant number");
}

// "sounds/duck.json" → "duck"; variants after the first get their number: "duck#1".
std::string clipName(const std::string& path, std::size_t variant) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return variant == 0 ? name : name + "#" + std::to_string(variant);
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::load(Content& content, std::string_view reference) {
    std::string path;
    std::size_t variant = 0;
    split(reference, path, variant);
    const std::string key = content.fullPath(path) + "#" + std::to_string(variant);

    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.byFullReference.find(key); it != s.byFullReference.end()) return it->second;
    }
    const nlohmann::json recipe = content.readJson(path);
    std::shared_ptr<const AudioClip> clip;
    try {
        clip = ClipSynthesizer::synthesize(recipe, variant, clipName(path, variant));
    } catch (const std::invalid_argument& e) {
        throw ContentError(path, "", e.what());
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(path, "", e.what());
    }
    std::lock_guard lock(s.mutex);
    auto [it, added] = s.byFullReference.emplace(key, clip);
    if (added) s.references[clip.get()] = variant == 0 ? path : path + "#" + std::to_string(variant);
    return it->second;
}

std::string ClipLibrary::referenceOf(const AudioClip& clip) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.references.find(&clip);
    return it == s.references.end() ? std::string() : it->second;
}

void ClipLibrary::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.byFullReference.clear();
    s.references.clear();
}

}  // namespace platform
