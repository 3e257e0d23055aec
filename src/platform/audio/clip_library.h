#pragma once
// ClipLibrary: the game's clips, synthesized from the recipes in content/sounds/ the first
// time a scene names them and kept for the rest of the run.
//
//   auto duck = ClipLibrary::load(content, "sounds/duck.json#1");

#include "platform/audio/audio_clip.h"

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
    static void clear();
};

}  // namespace platform
