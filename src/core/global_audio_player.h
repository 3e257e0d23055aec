#pragma once
// GlobalAudioPlayer: the static way in to the sound manager for code that has no scene
// reference to it.

namespace game {

struct GlobalAudioPlayer {
    // Applies the stored music setting (mute or unmute the music).
    static void MusicOnOff();
};

}  // namespace game
