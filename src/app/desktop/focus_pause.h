#pragma once
// FocusPause: the desktop player's sound goes quiet while its window has lost the focus.
// The sources playing when the focus goes are paused, and those same sources go on when
// it comes back (sources destroyed meanwhile are skipped).

#include "platform/audio/audio_source.h"
#include "platform/object/ref.h"

#include <vector>

namespace platform {
class Engine;
}

namespace app {

class FocusPause {
public:
    void focusLost(platform::Engine& engine);
    void focusGained();
    bool paused() const { return paused_; }

private:
    std::vector<platform::Ref<platform::AudioSource>> sources_;
    bool paused_ = false;
};

}  // namespace app
