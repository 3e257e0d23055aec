#pragma once
// AudioClip: one piece of sound held in memory as mono float samples, ready for any audio
// device to play. Clips are shared and never change after they are made.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    // Length in seconds.
    double length() const;
    // Unique for the life of the process, so a device can cache what it made of the clip.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
    std::uint64_t id_;
};

}  // namespace platform
