#pragma once
// AudioManager: the sound manager of a scene. It keeps a pool of audio sources for short
// sounds, the scene's named sounds and the music source, and obeys the stored sound and
// music settings: effects are refused while sound is off, music plays muted while music is
// off.

#include "core/sound.h"
#include "platform/audio/audio_source.h"
#include "platform/object/component.h"
#include "platform/object/transform.h"

#include <string_view>
#include <vector>

namespace platform {
class Registry;
}

namespace game {

class AudioManager : public platform::Component {
public:
    static inline platform::Ref<AudioManager> Instance;

    std::vector<Sound> sounds;
    int rand = 0;
    int index = 0;
    int totalAudioSource = 30;
    std::vector<platform::Ref<platform::AudioSource>> source;
    platform::Ref<platform::AudioSource> music;

    void wake() override;

    // The first pool slot that is not playing; slot 0 when every slot is busy.
    int IndexAudioSource();
    void Play(std::string_view name);
    // Plays the sound from a new object placed at, and carried by, worldPosition.
    void PlaySoundAtPosition(std::string_view name, platform::Transform& worldPosition);
    void PlayMusic(std::string_view name);
    void MusicOnOff();

    static void registerType(platform::Registry& registry);

private:
    // The named sound, or null after logging the warning that starts with prefix.
    const Sound* findSound(std::string_view name, std::string_view prefix) const;
    // A clip variant picked by (random in [0, 1000)) mod the number of clips; null when the
    // sound has none (logged).
    const std::shared_ptr<const platform::AudioClip>* pickClip(const Sound& sound);
    // Whether a component of the registered type is alive in the current scenes.
    bool sceneHolds(std::string_view typeName) const;

    bool musicMuted_ = false;
};

}  // namespace game
