/*
 * Works out from timestamps whether a voice would still be sounding. play() stores the clip,
 * parameters and start time, unpause() moves that start forward, and isPlaying() compares the time
 * elapsed with the clip's length when asked. Nothing runs between calls, so a voice that reached
 * its end keeps its playing flag until stop() or the next play().
 */
#include "platform/audio/simulated_audio_device.h"

#include "platform/runtime/engine.h"

#include <cmath>

namespace platform {

SimulatedAudioDevice::SimulatedAudioDevice(std::function<double()> now) : now_(std::move(now)) {}

double SimulatedAudioDevice::now() const {
    // A clock given to the constructor wins; with neither clock nor engine, time stands at 0.
    if (now_) return now_();
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->unscaledTime() : 0.0;
}

VoiceId SimulatedAudioDevice::createVoice() {
    const VoiceId id = voices_.acquire();
    *voices_.get(id) = Voice{};
    return id;
}

void SimulatedAudioDevice::destroyVoice(VoiceId voice) {
    Voice* v = find(voice);
    if (!v) return;
    *v = Voice{};
    voices_.release(voice);
}

SimulatedAudioDevice::Voice* SimulatedAudioDevice::find(VoiceId voice) { return voices_.get(voice); }

const SimulatedAudioDevice::Voice* SimulatedAudioDevice::find(VoiceId voice) const { return voices_.get(voice); }

void SimulatedAudioDevice::play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                                const VoiceParams& params) {
    Voice* v = find(voice);
    if (!v) return;
    v->clip = clip;
    v->params = params;
    v->playing = clip != nullptr;
    v->paused = false;
    v->startedAt = now();
}

void SimulatedAudioDevice::update(VoiceId voice, const VoiceParams& params) {
    if (Voice* v = find(voice)) v->params = params;
}

void SimulatedAudioDevice::pause(VoiceId voice) {
    Voice* v = find(voice);
    // A second pause must not overwrite pausedAt, or the time already spent paused would count as
    // played.
    if (!v || !v->playing || v->paused || ended(*v)) return;
    v->paused = true;
    v->pausedAt = now();
}

void SimulatedAudioDevice::unpause(VoiceId voice) {
    Voice* v = find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // Started at 10, paused at 12 and resumed at 15, the start becomes 13, so 2 seconds have
    // played, as before the pause.
    v->startedAt += now() - v->pausedAt;
}

void SimulatedAudioDevice::stop(VoiceId voice) {
    Voice* v = find(voice);
    if (!v) return;
    v->playing = false;
    v->paused = false;
}

bool SimulatedAudioDevice::ended(const Voice& v) const {
    if (!v.clip || v.params.loop) return false;
    // A higher pitch plays the clip faster, as a real device does.
    const double rate = v.params.pitch > 0 ? v.params.pitch : 1.0;
    // While paused, the time stays at pausedAt. At pitch 2, a 3 second clip ends after 1.5
    // seconds.
    const double played = ((v.paused ? v.pausedAt : now()) - v.startedAt) * rate;
    return played >= v.clip->length();
}

bool SimulatedAudioDevice::isPlaying(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->playing && !v->paused && !ended(*v);
}

void SimulatedAudioDevice::setListener(glm::vec3 position, glm::vec3, glm::vec3) { listener_ = position; }

const VoiceParams* SimulatedAudioDevice::params(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? &v->params : nullptr;
}

const AudioClip* SimulatedAudioDevice::clip(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->clip.get() : nullptr;
}

std::size_t SimulatedAudioDevice::voiceCount() const { return voices_.size(); }

}  // namespace platform
