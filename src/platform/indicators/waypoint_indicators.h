#pragma once
// WaypointIndicators: the on-screen markers that point at goals share one shown/hidden state
// for the whole run; it outlives scene loads. Indicators listen while they are alive. A
// toggle with no indicator listening changes nothing, so the state only ever flips where
// someone could see it flip. Each flip is journalled: "indicators shown", "indicators hidden".

#include <functional>

namespace platform {

class WaypointIndicators {
public:
    using Listener = std::function<void(bool visible)>;

    static bool visible();
    // Flips the shared state and tells every listening indicator; nothing when none listens.
    static void toggleVisibility();

    static int listen(Listener listener);
    static void stopListening(int id);
    static int listenerCount();

    // Back to the state a new run starts with (shown, nobody listening); for tests.
    static void reset();
};

}  // namespace platform
