/*
 * Drives a gamepad's motors through SDL, looking the pad up afresh on each call so that unplugging
 * and replugging need no event handling. Opening the object starts SDL's controller subsystem, and
 * destroying it closes the pad before stopping that subsystem.
 */
#include "platform/haptics/gamepad_rumble.h"

#include "platform/log/log.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

std::unique_ptr<GamepadRumble> GamepadRumble::open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::error("haptics: no gamepad support: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<GamepadRumble>(new GamepadRumble());
}

GamepadRumble::~GamepadRumble() {
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void* GamepadRumble::pad() {
    auto* controller = static_cast<SDL_GameController*>(controller_);
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    if (controller) SDL_GameControllerClose(controller);
    controller_ = nullptr;
    // Refreshes SDL's device state first, so the loop can see a pad plugged in since the last
    // call.
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) break;
    return controller_;
}

bool GamepadRumble::connected() { return pad() != nullptr; }

void GamepadRumble::vibrate(std::int64_t milliseconds) {
    auto* controller = static_cast<SDL_GameController*>(pad());
    if (!controller || milliseconds <= 0) return;
    // Capped at a minute before narrowing, since a large 64-bit value would wrap in 32 bits.
    const auto duration = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, 60'000));
    // Both motors run at 0xC000 of 0xFFFF, about 75% strength.
    SDL_GameControllerRumble(controller, 0xC000, 0xC000, duration);
}

void GamepadRumble::cancel() {
    if (auto* controller = static_cast<SDL_GameController*>(pad())) SDL_GameControllerRumble(controller, 0, 0, 0);
}

}  // namespace platform
