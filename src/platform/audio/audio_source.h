#pragma once
// AudioSource: a component that plays one clip through the audio device, with a volume, a
// pitch, looping, muting and, when its spatial blend is above 0, from where its object
// stands. It plays when asked (or when it wakes, if it plays on awake) and stops when its
// object is hidden or destroyed.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/object/component.h"

#include <memory>

namespace platform {

class Registry;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    // Volume and spatial blend are kept within 0 to 1 and the minimum distance above 0, also
    // when a scene file sets them; not a number is a logged error and changes nothing.
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    void setMinDistance(float distance);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Plays the clip from its start (nothing without a clip).
    void play();
    void pause();
    void unpause();
    void stop();
    bool isPlaying() const;

    // The voice this source plays on, for tests that look into the simulated device.
    VoiceId voice() const { return voice_; }

    void wake() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

    static void registerType(Registry& registry);

private:
    VoiceParams params() const;
    // The current device, with a voice on it made on first use.
    AudioDevice* device();
    void pushParams();
    bool refuseNan(float value, const char* what, float kept) const;
    void releaseVoice();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;

    VoiceId voice_;
    std::uint64_t deviceGeneration_ = 0;
};

}  // namespace platform
