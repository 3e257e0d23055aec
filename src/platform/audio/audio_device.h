#pragma once
// AudioDevice: what the audio sources of the game play through. A device owns voices (one
// per audio source); a voice plays one clip with a gain, a pitch, looping and an optional
// position heard from the listener. The backend (OpenAL, or the simulated device of
// headless runs and tests) is picked once when the engine starts.

#include "platform/audio/audio_clip.h"
#include "platform/pool/pool_handle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace platform {

// A voice of a device; a destroyed voice's id reads as no voice, even once its slot is reused.
struct VoiceTag;
using VoiceId = PoolHandle<VoiceTag>;

// Everything about a voice that may change while it plays.
struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // 0 is heard as it is, wherever it stands; 1 is fully positional.
    float spatialBlend = 0;
    // Within this distance a positional voice is heard at full gain; past it, the gain
    // falls off with the inverse of the distance.
    float minDistance = 1;
    glm::vec3 position{0, 0, 0};
};

enum class AudioBackend { Simulated, OpenAl };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual AudioBackend backend() const = 0;

    virtual VoiceId createVoice() = 0;
    virtual void destroyVoice(VoiceId voice) = 0;

    // Starts the clip from its beginning; the clip must outlive its playing.
    virtual void play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) = 0;
    virtual void update(VoiceId voice, const VoiceParams& params) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void unpause(VoiceId voice) = 0;
    virtual void stop(VoiceId voice) = 0;
    // Playing and not paused; a clip that does not loop stops by itself at its end.
    virtual bool isPlaying(VoiceId voice) const = 0;

    virtual void setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) = 0;

    // The device of this process. Until one is installed, a simulated device is.
    static AudioDevice& current();
    // Replaces the device; voices of the old one are forgotten (sources make new ones).
    static void install(std::unique_ptr<AudioDevice> device);
    // Changes each time a device is installed.
    static std::uint64_t generation();
};

// The backend by its command-line name ("openal" or "simulated"); false for another name.
bool parseAudioBackend(const char* name, AudioBackend& out);

// A device of the backend; for OpenAL, null after logging why when no device opens.
std::unique_ptr<AudioDevice> makeAudioDevice(AudioBackend backend);

}  // namespace platform
