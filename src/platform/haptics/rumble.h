#pragma once
// Rumble: the vibration motor the desktop has instead of a phone's — the connected
// gamepad's rumble. Without a gamepad (or in headless runs) it does nothing.

#include <cstdint>
#include <memory>

namespace platform {

class Rumble {
public:
    virtual ~Rumble() = default;
    virtual void vibrate(std::int64_t milliseconds) = 0;
    virtual void cancel() = 0;

    // Null until the desktop player installs its gamepad rumble.
    static Rumble* current();
    static void install(std::unique_ptr<Rumble> rumble);
};

}  // namespace platform
