/*
 * Makes the sound device for a backend and installs the result even when it is null, after
 * printing the newest error in the log, if there is one.
 */
#include "app/audio_output.h"

#include "platform/log/log.h"

namespace app {

void installAudioOutput(platform::AudioBackend backend, std::ostream& err) {
    auto device = platform::makeAudioDevice(backend);
    if (!device) {
        const auto lines = platform::Log::lines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->level == platform::LogLevel::Error) {
                err << "moonfang: " << it->text << '\n';
                break;
            }
    }
    platform::AudioDevice::install(std::move(device));
}

}  // namespace app
