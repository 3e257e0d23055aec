#pragma once
// Vibrations: the phone's vibrator, reached through the platform's bridge to the Java
// runtime. The handles are looked up once, before the first vibration. Every vibration is
// journalled ("vibrate 45"); on a desktop, where there is no Java runtime, the gamepad
// rumbles instead when one is connected.

#include "platform/haptics/java_bridge.h"

#include <cstdint>
#include <span>

namespace game {

struct Vibrations {
    static inline platform::JavaClass playerClass;
    static inline platform::JavaObject currentActivity;
    static inline platform::JavaObject vibrator;

    // The class through which the player exposes its running activity.
    static constexpr const char* kPlayerClassName = "com.moonfang.platform.PlayerActivity";

    static void Vibrate(long long milliseconds);
    static void Vibrate();
    // Alternating off and on durations in ms; repeat is the index to repeat from, -1 for none.
    static void Vibrate(std::span<const std::int64_t> pattern, int repeat);
    static void Cancel();
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }

    // Forgets the handles, so the next vibration looks them up again (a new Java runtime).
    static void resetHandles();

private:
    // The bridge once the handles are looked up; null where there is no Java runtime.
    static platform::JavaBridge* bridge();
    static inline bool initialised_ = false;
};

}  // namespace game
