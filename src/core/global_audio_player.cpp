/*
 * Forwards static sound calls to the manager that AudioManager::wake last stored in audioPlayer.
 * The play calls share one lookup that warns when no manager is alive, while MusicOnOff reads the
 * ref directly to stay silent.
 */
#include "core/global_audio_player.h"

#include "core/audio_manager.h"
#include "platform/log/log.h"

namespace game {
namespace {

AudioManager* manager(std::string_view call, std::string_view name) {
    AudioManager* m = GlobalAudioPlayer::audioPlayer.get();
    if (m == nullptr) platform::log::warning("GlobalAudioPlayer: no AudioManager is alive; {}(\"{}\") is skipped", call, name);
    return m;
}

}  // namespace

void GlobalAudioPlayer::Play(std::string_view name) {
    // The lookup runs before the name test, so a missing manager is logged even for an empty name.
    if (AudioManager* m = manager("Play", name); m && !name.empty()) m->Play(name);
}

void GlobalAudioPlayer::PlaySoundAtPosition(std::string_view name, platform::Transform& worldposition) {
    if (AudioManager* m = manager("PlaySoundAtPosition", name); m && !name.empty())
        m->PlaySoundAtPosition(name, worldposition);
}

void GlobalAudioPlayer::PlayMusic(std::string_view name) {
    if (AudioManager* m = manager("PlayMusic", name)) m->PlayMusic(name);
}

void GlobalAudioPlayer::MusicOnOff() {
    // Changing the setting in a scene without sound is normal: nothing to apply then.
    if (AudioManager* m = audioPlayer.get()) m->MusicOnOff();
}

}  // namespace game
