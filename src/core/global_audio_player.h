#pragma once
// GlobalAudioPlayer: the static way in to the sound manager of the current scene for code
// that has no reference to it. With no manager alive, a call logs a warning and does
// nothing.

#include "platform/object/ref.h"
#include "platform/object/transform.h"

#include <string_view>

namespace game {

class AudioManager;

struct GlobalAudioPlayer {
    static inline platform::Ref<AudioManager> audioPlayer;

    // Plays a named sound effect (nothing for an empty name).
    static void Play(std::string_view name);
    // Plays a named sound from where worldposition stands (nothing for an empty name).
    static void PlaySoundAtPosition(std::string_view name, platform::Transform& worldposition);
    // Starts the named music track.
    static void PlayMusic(std::string_view name);
    // Applies the stored music setting (mute or unmute the music).
    static void MusicOnOff();
};

}  // namespace game
