#pragma once
// How a scene names an audio clip: the content path of a sound recipe, with "#N" for its
// variant N ("sounds/duck.json#2"; no "#" is the first variant).

#include "platform/audio/audio_clip.h"
#include "platform/content/codec.h"

#include <memory>

namespace platform {

template <>
struct Codec<std::shared_ptr<const AudioClip>> {
    static std::string typeName() { return "audio clip"; }
    static void read(const nlohmann::json& j, std::shared_ptr<const AudioClip>& out, ResolveContext& ctx);
    static nlohmann::json write(const std::shared_ptr<const AudioClip>& v, const Registry& r);
};

}  // namespace platform
