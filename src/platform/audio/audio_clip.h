#pragma once
// AudioClip: one piece of sound held in memory as mono float samples, ready for any audio
// device to play. Clips are shared and never change once they are ready. A clip may be
// handed out before its samples are made (they are made off the main thread): its name,
// rate and length are known at once, and until ready() it has no samples to play.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    // A clip whose samples are here.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // A clip of this many samples still to come (fill() brings them).
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // The samples once ready; none before.
    const std::vector<float>& samples() const;
    // Length in seconds and in samples, known before the samples are.
    double length() const;
    std::size_t sampleCount() const { return sampleCount_; }
    // Unique for the life of the process, so a device can cache what it made of the clip.
    std::uint64_t id() const { return id_; }

    // Gives a waiting clip its samples (once, from any thread); more or fewer than were
    // announced are cut or padded with silence, so the length stays what it said.
    void fill(std::vector<float> samples);

private:
    std::string name_;
    int sampleRate_;
    std::size_t sampleCount_;
    std::vector<float> samples_;
    std::atomic<bool> ready_{false};
    std::uint64_t id_;
};

}  // namespace platform
