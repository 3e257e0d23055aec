#pragma once
// Sound: one named sound of a scene — its clip variants (one is picked at random on every
// play; music takes the first), volume, pitch and looping.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/object/ref.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct Sound {
    std::string name;
    std::vector<std::shared_ptr<const platform::AudioClip>> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    platform::Ref<platform::AudioSource> source;  // kept for the scene; the manager does not use it
};

}  // namespace game
