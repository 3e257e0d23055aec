#pragma once
// OpenAlAudioDevice: real sound through OpenAL Soft. Each voice is an OpenAL source; each
// clip becomes a 16-bit buffer the first time it plays. Positional voices fall off with
// the inverse of their distance beyond their minimum distance, heard from the listener.
// Without a sound card, OpenAL Soft's null or wave output (set in its config) still runs.

#include "platform/audio/audio_device.h"
#include "platform/pool/slot_pool.h"

#include <map>
#include <memory>

namespace platform {

class OpenAlAudioDevice final : public AudioDevice {
public:
    // Opens the default output; null after logging why when none opens.
    static std::unique_ptr<OpenAlAudioDevice> open();
    ~OpenAlAudioDevice() override;

    AudioBackend backend() const override { return AudioBackend::OpenAl; }

    VoiceId createVoice() override;
    void destroyVoice(VoiceId voice) override;
    void play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
    void update(VoiceId voice, const VoiceParams& params) override;
    void pause(VoiceId voice) override;
    void unpause(VoiceId voice) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) override;

    // The name OpenAL Soft gives the output it opened.
    const char* deviceName() const;

private:
    OpenAlAudioDevice(void* device, void* context) : device_(device), context_(context) {}

    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;  // kept while its buffer may play
    };
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    unsigned bufferFor(const AudioClip& clip);
    void apply(unsigned source, const VoiceParams& params);

    void* device_;   // ALCdevice
    void* context_;  // ALCcontext
    SlotPool<Voice, VoiceTag> voices_;
    std::map<std::uint64_t, unsigned> buffers_;  // by clip id
};

}  // namespace platform
