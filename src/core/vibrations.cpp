/*
 * Sends vibration requests to Android's vibrator service over a Java bridge, after writing each to
 * the journal. The handles are static and shared: bridge() fills them on first use, every request
 * goes through it, and resetHandles() empties them. Without a Java runtime, a timed request or a
 * cancel goes to the gamepad's rumble instead.
 */
#include "core/vibrations.h"

#include "platform/haptics/rumble.h"
#include "platform/log/journal.h"

#include <array>
#include <string>

namespace game {

platform::JavaBridge* Vibrations::bridge() {
    platform::JavaBridge* bridge = platform::JavaBridge::current();
    // Returns before the flag is touched, so a runtime that appears later still gets its lookup.
    if (bridge == nullptr) return nullptr;
    if (!initialised_) {
        // Set before the lookups, so one that finds nothing is not tried again until
        // resetHandles(). Each step needs the handle before it: class, activity, vibrator service.
        initialised_ = true;
        playerClass = bridge->findClass(kPlayerClassName);
        if (playerClass) currentActivity = bridge->getStaticObjectField(playerClass, "currentActivity", "Landroid/app/Activity;");
        if (currentActivity) {
            const std::array<platform::JavaArg, 1> service{std::string("vibrator")};
            vibrator = bridge->callObjectMethod(currentActivity, "getSystemService", service);
        }
    }
    return bridge;
}

void Vibrations::resetHandles() {
    // The handles are emptied along with the flag; otherwise a failed class lookup in the new
    // runtime would leave the old activity and vibrator in use.
    initialised_ = false;
    playerClass = {};
    currentActivity = {};
    vibrator = {};
}

void Vibrations::Vibrate(long long milliseconds) {
    platform::Journal::record("vibrate " + std::to_string(milliseconds));
    if (platform::JavaBridge* b = bridge()) {
        const std::array<platform::JavaArg, 1> args{static_cast<std::int64_t>(milliseconds)};
        b->callVoidMethod(vibrator, "vibrate", args);
    } else if (platform::Rumble* rumble = platform::Rumble::current()) {
        rumble->vibrate(milliseconds);
    }
}

void Vibrations::Vibrate() {
    platform::Journal::record("vibrate");
    if (platform::JavaBridge* b = bridge()) b->callVoidMethod(vibrator, "vibrate", {});
}

void Vibrations::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    std::string line = "vibrate pattern";
    // A pattern of 0, 45 and 30 is journalled as "vibrate pattern 0 45 30"; repeat is left out.
    for (std::int64_t ms : pattern) line += ' ' + std::to_string(ms);
    platform::Journal::record(std::move(line));
    if (platform::JavaBridge* b = bridge()) {
        const std::array<platform::JavaArg, 2> args{std::vector<std::int64_t>(pattern.begin(), pattern.end()),
                                                    static_cast<std::int32_t>(repeat)};
        b->callVoidMethod(vibrator, "vibrate", args);
    }
}

void Vibrations::Cancel() {
    platform::Journal::record("vibrate cancel");
    if (platform::JavaBridge* b = bridge()) b->callVoidMethod(vibrator, "cancel", {});
    else if (platform::Rumble* rumble = platform::Rumble::current()) rumble->cancel();
}

}  // namespace game
