/*
 * Plays a clip through one voice of the current audio device. The voice id is paired with the
 * device generation it was made under; when the two generations differ, the id is stale and must
 * not reach the new device. device() replaces a stale or absent voice, while pushParams(),
 * isPlaying() and releaseVoice() merely check. Setters store their value first and then push the
 * whole parameter set to a voice that is still current.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip_codec.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioSource::~AudioSource() { releaseVoice(); }

AudioDevice* AudioSource::device() {
    if (voice_.valid() && deviceGeneration_ != AudioDevice::generation()) voice_ = {};  // its device is gone
    AudioDevice& d = AudioDevice::current();
    if (!voice_.valid()) {
        voice_ = d.createVoice();
        // Read after current(), which may itself install the simulated device and so change the
        // generation.
        deviceGeneration_ = AudioDevice::generation();
    }
    return &d;
}

// Clearing voice_ makes a second call harmless, as when onDestroy() is followed by the destructor.
void AudioSource::releaseVoice() {
    if (voice_.valid() && deviceGeneration_ == AudioDevice::generation()) AudioDevice::current().destroyVoice(voice_);
    voice_ = {};
}

VoiceParams AudioSource::params() const {
    VoiceParams p;
    p.gain = mute_ ? 0.0f : volume_;
    p.pitch = pitch_;
    p.loop = loop_;
    p.spatialBlend = spatialBlend_;
    p.minDistance = minDistance_;
    p.position = transform().position();
    return p;
}

void AudioSource::pushParams() {
    // Nothing is lost by returning here, because play() sends the full parameters again.
    if (!voice_.valid() || deviceGeneration_ != AudioDevice::generation()) return;
    AudioDevice::current().update(voice_, params());
}

// Not a number is a logged error and changes nothing.
bool AudioSource::refuseNan(float value, const char* what, float kept) const {
    if (!std::isnan(value)) return false;
    log::error("sound source '{}' cannot take a {} of NaN; it stays at {}", name(), what, kept);
    return true;
}

void AudioSource::setVolume(float volume) {
    // The check must come before the clamp, as std::clamp lets NaN through.
    if (refuseNan(volume, "volume", volume_)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    pushParams();
}

void AudioSource::setPitch(float pitch) {
    if (refuseNan(pitch, "pitch", pitch_)) return;
    pitch_ = pitch;
    pushParams();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    pushParams();
}

void AudioSource::setSpatialBlend(float blend) {
    if (refuseNan(blend, "spatial blend", spatialBlend_)) return;
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    pushParams();
}

void AudioSource::setMinDistance(float distance) {
    // NaN fails the comparison too, so it ends up at 0.01 like zero and negative distances.
    minDistance_ = distance > 0 ? distance : 0.01f;
    pushParams();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    pushParams();
}

void AudioSource::play() {
    if (!clip_) return;
    // device() has to run before voice_ is read, since it may replace the id.
    AudioDevice* d = device();
    d->play(voice_, clip_, params());
}

void AudioSource::pause() {
    if (voice_.valid()) device()->pause(voice_);
}

void AudioSource::unpause() {
    if (voice_.valid()) device()->unpause(voice_);
}

void AudioSource::stop() {
    if (voice_.valid()) device()->stop(voice_);
}

// Being const, this cannot go through device(), which may create a voice; a stale voice counts as
// not playing.
bool AudioSource::isPlaying() const {
    if (!voice_.valid() || deviceGeneration_ != AudioDevice::generation()) return false;
    return AudioDevice::current().isPlaying(voice_);
}

void AudioSource::wake() {
    device();  // the voice is made once, not on every play
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { releaseVoice(); }

void AudioSource::lateUpdate() {
    // A positional voice follows its object.
    if (spatialBlend_ > 0 && isPlaying()) pushParams();
}

void AudioSource::registerType(Registry& registry) {
    registry.component<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip_)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .property("pitch", &AudioSource::pitch, &AudioSource::setPitch)
        .property("loop", &AudioSource::loop, &AudioSource::setLoop)
        .property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::setSpatialBlend)
        .property("minDistance", &AudioSource::minDistance, &AudioSource::setMinDistance)
        .property("mute", &AudioSource::mute, &AudioSource::setMute)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .op("Play", &AudioSource::play)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unpause)
        .op("Stop", &AudioSource::stop);
}

}  // namespace platform
