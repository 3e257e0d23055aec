/*
 * Holds one process-wide flag for set-up and sends short pulses to the current rumble device.
 */
#include "platform/haptics/haptics.h"

#include "platform/haptics/rumble.h"
#include "platform/log/journal.h"

namespace platform {
namespace {

bool& initialisedFlag() {
    static bool on = false;
    return on;
}

constexpr int kPopMilliseconds = 20;

}  // namespace

void Haptics::initialise() { initialisedFlag() = true; }

bool Haptics::initialised() { return initialisedFlag(); }

void Haptics::pop() {
    // Journalled before the device is looked up, so the entry appears without one too.
    Journal::record("vibrate pop");
    if (Rumble* rumble = Rumble::current()) rumble->vibrate(kPopMilliseconds);
}

}  // namespace platform
