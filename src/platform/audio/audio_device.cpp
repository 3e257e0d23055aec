/*
 * Keeps the process's one audio device in RunService and builds devices by backend.
 * makeAudioDevice() only creates a device; install() puts it in use and changes generation(), by
 * which holders of voice ids can tell that theirs belong to an earlier device.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/openal_audio_device.h"
#include "platform/audio/simulated_audio_device.h"
#include "platform/base/run_service.h"

#include <cstring>

namespace platform {

AudioDevice& AudioDevice::current() {
    // Without a device installed, the run is silent: the simulated device stands in.
    if (!RunService<AudioDevice>::get()) RunService<AudioDevice>::install(std::make_unique<SimulatedAudioDevice>());
    return *RunService<AudioDevice>::get();
}

void AudioDevice::install(std::unique_ptr<AudioDevice> device) { RunService<AudioDevice>::install(std::move(device)); }

std::uint64_t AudioDevice::generation() { return RunService<AudioDevice>::generation(); }

// The match is exact and case-sensitive, name must not be null, and out keeps its value when the
// result is false.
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
