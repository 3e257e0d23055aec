/*
 * Holds the shared visibility flag and its listeners in one function-local static. A toggle flips
 * the flag, journals it and then calls the listeners in the order they registered. The id from
 * listen() is what stopListening() needs.
 */
#include "platform/indicators/waypoint_indicators.h"

#include "platform/log/journal.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Registration {
    int id;
    WaypointIndicators::Listener listener;
};

struct State {
    bool visible = true;
    int nextId = 1;
    std::vector<Registration> listeners;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool WaypointIndicators::visible() { return state().visible; }

void WaypointIndicators::toggleVisibility() {
    State& s = state();
    if (s.listeners.empty()) return;
    s.visible = !s.visible;
    Journal::record(s.visible ? "indicators shown" : "indicators hidden");
    // A listener may stop listening while it is told; tell a copy.
    const std::vector<Registration> listeners = s.listeners;
    for (const Registration& r : listeners) r.listener(s.visible);
}

int WaypointIndicators::listen(Listener listener) {
    State& s = state();
    // Ids count up from 1, so an indicator's initial listenerId_ of 0 matches no registration.
    s.listeners.push_back({s.nextId, std::move(listener)});
    return s.nextId++;
}

void WaypointIndicators::stopListening(int id) {
    // An unknown or already removed id does nothing.
    std::erase_if(state().listeners, [id](const Registration& r) { return r.id == id; });
}

int WaypointIndicators::listenerCount() { return static_cast<int>(state().listeners.size()); }

// Also restarts the ids at 1, so ids handed out earlier must not be used afterwards.
void WaypointIndicators::reset() { state() = State{}; }

}  // namespace platform
