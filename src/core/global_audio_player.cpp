#include "core/global_audio_player.h"

namespace game {

void GlobalAudioPlayer::MusicOnOff() {
    // Nothing plays music yet: the sound manager fills this in with the mute or unmute of
    // its music source. Util::music already calls it after every write.
}

}  // namespace game
