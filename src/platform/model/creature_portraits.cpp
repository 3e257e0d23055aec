/*
 * Parses a portrait name into a model and a coat and gets the built creature from the shared
 * library. Its tree of parts is flattened into one list, each mesh with its own matrix. A
 * ContentError raised on the way is logged and becomes an empty result.
 */
#include "platform/model/creature_portraits.h"

#include "platform/content/content.h"
#include "platform/content/content_error.h"
#include "platform/log/log.h"
#include "platform/model/creature_library.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

void place(const std::vector<CreaturePart>& parts, const glm::mat4& parent, Portrait& portrait) {
    for (const CreaturePart& part : parts) {
        // Offsets add up down the tree: a part at height 1 with a lower part at -0.4 puts the
        // latter at 0.6.
        const glm::mat4 here = glm::translate(parent, part.position);
        portrait.parts.push_back({part.mesh, here});
        place(part.lower, here, portrait);
    }
}

}  // namespace

std::optional<Portrait> creaturePortrait(std::string_view name, const std::string& contentRoot) {
    const std::string_view prefix = "portrait:";
    if (name.substr(0, prefix.size()) != prefix) {
        log::error("'{}' names no portrait (they are named portrait:<model>:<coat>)", name);
        return std::nullopt;
    }
    const std::string_view rest = name.substr(prefix.size());
    const auto colon = rest.find(':');
    const std::string model(rest.substr(0, colon));
    // Without a second colon, substr with npos has already taken the whole rest as the model, and
    // the coat stays empty.
    const std::string coat(colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1));
    try {
        Content content(contentRoot);
        const auto mesh = CreatureLibrary::shared().get(content, model, coat);
        Portrait portrait;
        place(mesh->parts, glm::mat4(1), portrait);
        return portrait;
    } catch (const ContentError& e) {
        log::error("no portrait of '{}': {}", name, e.what());
        return std::nullopt;
    }
}

void installCreaturePortraits() { setPortraitMaker(creaturePortrait); }

}  // namespace platform
