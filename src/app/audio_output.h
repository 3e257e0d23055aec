#pragma once
// The sound output of a run, picked once before the engine starts. When the sound card's
// output cannot be opened the run goes on silent, and the player is told so once, with
// the reason, instead of the drivers' own errors.

#include "platform/audio/audio_device.h"

#include <ostream>

namespace app {

void installAudioOutput(platform::AudioBackend backend, std::ostream& err);

}  // namespace app
