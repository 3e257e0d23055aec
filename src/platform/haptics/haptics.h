#pragma once
// Haptics: the platform's haptics plug-in — set up once, then short "pop" pulses for
// buttons. It does not look at the stored vibration setting; the game decides when to pop.

namespace platform {

class Haptics {
public:
    static void initialise();
    static bool initialised();
    // A short pulse: journalled as "vibrate pop"; the gamepad rumbles where there is one.
    static void pop();
};

}  // namespace platform
