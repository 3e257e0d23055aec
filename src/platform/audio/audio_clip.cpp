/*
 * Holds mono samples that are either given at construction or filled in later, possibly by another
 * thread. Readers go through ready(), and samples() hands out an empty vector until it turns true.
 */
#include "platform/audio/audio_clip.h"

namespace platform {
namespace {

std::uint64_t nextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

// sampleCount_ must stay declared before samples_, since members initialise in declaration order
// and the move empties the argument. A rate of at least 1 keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1), sampleCount_(samples.size()),
      samples_(std::move(samples)), ready_(true), id_(nextClipId()) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1), sampleCount_(sampleCount),
      id_(nextClipId()) {}

const std::vector<float>& AudioClip::samples() const {
    static const std::vector<float> none;
    return ready() ? samples_ : none;
}

double AudioClip::length() const { return static_cast<double>(sampleCount_) / sampleRate_; }

void AudioClip::fill(std::vector<float> samples) {
    if (ready()) return;
    samples.resize(sampleCount_, 0.0f);
    samples_ = std::move(samples);
    // The release store comes after samples_ is written and pairs with the acquire load in
    // ready().
    ready_.store(true, std::memory_order_release);
}

}  // namespace platform
