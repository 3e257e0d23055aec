#include "platform/audio/audio_device.h"

#include "platform/audio/openal_audio_device.h"
#include "platform/audio/simulated_audio_device.h"

#include <cstring>

namespace platform {
namespace {

struct DeviceSlot {
    std::unique_ptr<AudioDevice> device;
    std::uint64_t generation = 1;
};

DeviceSlot& slot() {
    static DeviceSlot s;
    return s;
}

}  // namespace

AudioDevice& AudioDevice::current() {
    auto& s = slot();
    if (!s.device) s.device = std::make_unique<SimulatedAudioDevice>();
    return *s.device;
}

void AudioDevice::install(std::unique_ptr<AudioDevice> device) {
    auto& s = slot();
    s.device = std::move(device);
    ++s.generation;
}

std::uint64_t AudioDevice::generation() { return slot().generation; }

bool parseAudioBackend(const char* name, AudioBackend& out) {
    if (std::strcmp(name, "openal") == 0) {
        out = AudioBackend::OpenAl;
        return true;
    }
    if (std::strcmp(name, "simulated") == 0) {
        out = AudioBackend::Simulated;
        return true;
    }
    return false;
}

std::unique_ptr<AudioDevice> makeAudioDevice(AudioBackend backend) {
    if (backend == AudioBackend::OpenAl) return OpenAlAudioDevice::open();
    return std::make_unique<SimulatedAudioDevice>();
}

}  // namespace platform
