#pragma once
// ClipLibrary: the game's clips, made from the recipes in content/sounds/ the first time a
// scene names them and kept for the rest of the run. A load never waits for the making:
// it reads the recipe, hands out the clip at once with its length known, and a worker
// thread fills in its samples — from the clip cache of an earlier run, or by synthesizing
// them and storing them there. Until then the clip plays nothing.
//
//   auto duck = ClipLibrary::load(content, "sounds/duck.json#1");

#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Content;

class ClipLibrary {
public:
    // A clip by "path" or "path#variant"; throws ContentError naming the recipe when it
    // cannot be read or has no such variant.
    static std::shared_ptr<const AudioClip> load(Content& content, std::string_view reference);
    // The reference a loaded clip was made from (empty for clips made elsewhere).
    static std::string referenceOf(const AudioClip& clip);
    // Blocks until every clip asked for so far is ready (tests, benches, tools).
    static void waitUntilMade();
    // Where made clips are kept between runs (the user's cache folder unless set; an
    // empty path keeps none).
    static void setCacheFolder(std::filesystem::path folder);
    // Forgets the loaded clips (after the clips being made are done).
    static void clear();
};

}  // namespace platform
