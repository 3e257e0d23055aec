#pragma once
// GamepadRumble: the desktop's vibrator — the rumble motors of the first connected
// gamepad, through SDL's game-controller API. With no gamepad a pulse does nothing; a
// gamepad plugged in later is picked up at the next pulse.

#include "platform/haptics/rumble.h"

#include <memory>

namespace platform {

class GamepadRumble final : public Rumble {
public:
    // Null after logging why when SDL's game-controller support cannot start.
    static std::unique_ptr<GamepadRumble> open();
    ~GamepadRumble() override;

    void vibrate(std::int64_t milliseconds) override;
    void cancel() override;
    bool connected();

private:
    GamepadRumble() = default;
    // The open gamepad, opening the first one plugged in when there is none yet.
    void* pad();

    void* controller_ = nullptr;  // SDL_GameController
};

}  // namespace platform
