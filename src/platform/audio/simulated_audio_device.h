#pragma once
// SimulatedAudioDevice: the device of headless runs and tests. It makes no sound; it keeps
// each voice's state and lets a voice that does not loop stop once its clip has played to
// the end on the engine's unscaled clock.

#include "platform/audio/audio_device.h"
#include "platform/pool/slot_pool.h"

#include <functional>

namespace platform {

class SimulatedAudioDevice final : public AudioDevice {
public:
    // Time in seconds; by default the unscaled time of the current engine.
    explicit SimulatedAudioDevice(std::function<double()> now = {});

    AudioBackend backend() const override { return AudioBackend::Simulated; }

    VoiceId createVoice() override;
    void destroyVoice(VoiceId voice) override;
    void play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
    void update(VoiceId voice, const VoiceParams& params) override;
    void pause(VoiceId voice) override;
    void unpause(VoiceId voice) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) override;

    // What a test may look at.
    const VoiceParams* params(VoiceId voice) const;
    const AudioClip* clip(VoiceId voice) const;
    glm::vec3 listenerPosition() const { return listener_; }
    std::size_t voiceCount() const;

private:
    struct Voice {
        bool playing = false;
        bool paused = false;
        double startedAt = 0;  // moved forward by the time spent paused
        double pausedAt = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
    };

    double now() const;
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    // A voice that does not loop and has played its clip's length has ended.
    bool ended(const Voice& v) const;

    std::function<double()> now_;
    SlotPool<Voice, VoiceTag> voices_;
    glm::vec3 listener_{0, 0, 0};
};

}  // namespace platform
