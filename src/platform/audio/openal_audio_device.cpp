/*
 * Hands out a voice id for each OpenAL source and passes later calls on to the source behind that
 * id. open() has to succeed first, because it makes current the context that the al calls work on.
 * play() then finds or builds the clip's buffer, binds it, sets the parameters and starts the
 * source, while update() only sends the parameters again. Buffers are shared between voices and
 * live until the destructor. A call whose id finds no voice does nothing.
 */
#include "platform/audio/openal_audio_device.h"

#include "platform/audio/captured_stderr.h"
#include "platform/log/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform {
namespace {

// The header keeps both handles as void pointers and includes no OpenAL header, so the casts back
// are made here.
ALCdevice* alDevice(void* d) { return static_cast<ALCdevice*>(d); }
ALCcontext* alContext(void* c) { return static_cast<ALCcontext*>(c); }

// The last line a driver wrote, without its library's prefix: the reason for a failure.
std::string lastLine(const std::string& text) {
    std::string line;
    // Trailing line breaks are skipped first: in "a\nb\r\n" the end is index 2, the break before
    // it is index 1, and the result is "b".
    std::size_t end = text.find_last_not_of("\r\n");
    if (end == std::string::npos) return line;
    const std::size_t begin = text.rfind('\n', end);
    line = text.substr(begin == std::string::npos ? 0 : begin + 1, end - (begin == std::string::npos ? 0 : begin + 1) + 1);
    for (const char* prefix : {"AL lib: (EE) ", "AL lib: (WW) "})
        if (line.rfind(prefix, 0) == 0) line.erase(0, std::string(prefix).size());
    return line;
}

// The game's axes have +Z forward with +X to the right; OpenAL's have -Z forward.
glm::vec3 toAl(glm::vec3 v) { return {v.x, v.y, -v.z}; }

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::open() {
    // The drivers OpenAL tries print their own errors while it looks for a device; they are
    // kept aside, and the last one says why there is no sound, in one line.
    ALCdevice* device = nullptr;
    // A null name asks for the default device.
    const std::string chatter = captureStderr([&device] { device = alcOpenDevice(nullptr); });
    if (device == nullptr) {
        const std::string why = lastLine(chatter);
        log::error("audio: sound is off: no sound device could be opened{}", why.empty() ? "" : " (" + why + ")");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The device's name is read while it is still open, and the context goes before the device,
    // which cannot be closed while it has one.
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        log::error("audio: OpenAL made no context on \"{}\"", alcGetString(device, ALC_DEVICE_SPECIFIER));
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // The model belongs to the context, so it is set once, after the context is current.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    log::info("audio: OpenAL output \"{}\"", alcGetString(device, ALC_DEVICE_SPECIFIER));
    // The constructor is private, out of make_unique's reach. From here the object owns both
    // handles.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
    // holds. The context is released before it is destroyed, and the device closes last.
    voices_.forEachTaken([](Voice& v) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    });
    for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(alContext(context_));
    alcCloseDevice(alDevice(device_));
}

const char* OpenAlAudioDevice::deviceName() const { return alcGetString(alDevice(device_), ALC_DEVICE_SPECIFIER); }

OpenAlAudioDevice::Voice* OpenAlAudioDevice::find(VoiceId voice) { return voices_.get(voice); }

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::find(VoiceId voice) const { return voices_.get(voice); }

VoiceId OpenAlAudioDevice::createVoice() {
    ALuint source = 0;
    // Reading the error clears it, so the check below sees only what alGenSources did.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        log::error("audio: OpenAL has no more sources");
        return {};
    }
    // The slot is taken only once the source exists, so a failure above leaves no empty voice in
    // the pool.
    const VoiceId id = voices_.acquire();
    *voices_.get(id) = Voice{source, nullptr};
    return id;
}

void OpenAlAudioDevice::destroyVoice(VoiceId voice) {
    Voice* v = find(voice);
    if (!v) return;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    alDeleteSources(1, &v->source);
    *v = Voice{};
    voices_.release(voice);
}

unsigned OpenAlAudioDevice::bufferFor(const AudioClip& clip) {
    // The samples are converted once per clip id, so play() must not come here before the clip is
    // ready.
    if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
    std::vector<std::int16_t> pcm(clip.samples().size());
    std::transform(clip.samples().begin(), clip.samples().end(), pcm.begin(), [](float s) {
        // Clamping keeps the value within 16 bits: 1.5 becomes 32767, 0.5 becomes 16384 and -1
        // becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Mono, because OpenAL places only mono buffers in space. The data is copied, so pcm may go
    // when this returns.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip.sampleRate());
    buffers_.emplace(clip.id(), buffer);
    return buffer;
}

void OpenAlAudioDevice::apply(unsigned source, const VoiceParams& p) {
    // OpenAL rejects a negative gain and a pitch of zero or less, hence the lower bounds.
    alSourcef(source, AL_GAIN, std::max(0.0f, p.gain));
    alSourcef(source, AL_PITCH, std::max(0.01f, p.pitch));
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    // The blend is a switch, not a mix: 0.49 plays flat and 0.5 is positional. Both branches set
    // the relative flag, position and roll-off, as update() may move a source from one to the
    // other.
    if (p.spatialBlend >= 0.5f) {
        const glm::vec3 at = toAl(p.position);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, at.x, at.y, at.z);
        // With a minimum distance of 2, a sound 8 away has a gain of 2 / 8 = 0.25, and one nearer
        // than 2 gets no louder.
        alSourcef(source, AL_REFERENCE_DISTANCE, std::max(0.01f, p.minDistance));
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        // Heard as it is: at the listener, with no fall-off.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void OpenAlAudioDevice::play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) {
    Voice* v = find(voice);
    if (!v || !clip) return;
    // A source must be stopped before its buffer can change, and stopping also makes the same clip
    // start again from its beginning.
    alSourceStop(v->source);
    // A clip still being made plays nothing; asked again once it is ready, it plays.
    if (!clip->ready()) return;
    if (v->clip.get() != clip.get()) {
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(bufferFor(*clip)));
        v->clip = clip;
    }
    apply(v->source, params);
    alSourcePlay(v->source);
}

void OpenAlAudioDevice::update(VoiceId voice, const VoiceParams& params) {
    if (Voice* v = find(voice)) apply(v->source, params);
}

void OpenAlAudioDevice::pause(VoiceId voice) {
    if (Voice* v = find(voice)) alSourcePause(v->source);
}

void OpenAlAudioDevice::unpause(VoiceId voice) {
    Voice* v = find(voice);
    if (!v) return;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // Only a paused source is resumed; the same call would restart one that is playing or has
    // stopped.
    if (state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlAudioDevice::stop(VoiceId voice) {
    if (Voice* v = find(voice)) alSourceStop(v->source);
}

bool OpenAlAudioDevice::isPlaying(VoiceId voice) const {
    const Voice* v = find(voice);
    if (!v) return false;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlAudioDevice::setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 p = toAl(position), f = toAl(forward), u = toAl(up);
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    // OpenAL wants the forward vector first, then up.
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace platform
