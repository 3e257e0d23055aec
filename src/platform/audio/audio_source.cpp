#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip_codec.h"
#include "platform/content/registry.h"
#include "platform/object/game_object.h"

namespace platform {

AudioSource::~AudioSource() { releaseVoice(); }

AudioDevice* AudioSource::device() {
    if (voice_.valid() && deviceGeneration_ != AudioDevice::generation()) voice_ = {};  // its device is gone
    AudioDevice& d = AudioDevice::current();
    if (!voice_.valid()) {
        voice_ = d.createVoice();
        deviceGeneration_ = AudioDevice::generation();
    }
    return &d;
}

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
    if (!voice_.valid() || deviceGeneration_ != AudioDevice::generation()) return;
    AudioDevice::current().update(voice_, params());
}

void AudioSource::setVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    pushParams();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    pushParams();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    pushParams();
}

void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = blend < 0 ? 0 : (blend > 1 ? 1 : blend);
    pushParams();
}

void AudioSource::setMinDistance(float distance) {
    minDistance_ = distance > 0 ? distance : 0.01f;
    pushParams();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    pushParams();
}

void AudioSource::play() {
    if (!clip_) return;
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
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("spatialBlend", &AudioSource::spatialBlend_)
        .field("minDistance", &AudioSource::minDistance_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .op("Play", &AudioSource::play)
        .op("Pause", &AudioSource::pause)
        .op("UnPause", &AudioSource::unpause)
        .op("Stop", &AudioSource::stop);
}

}  // namespace platform
