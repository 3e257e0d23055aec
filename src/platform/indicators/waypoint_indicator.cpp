/*
 * Ties a marker to the shared indicator state: waking registers a listener and applies the current
 * state at once, since listeners hear only later flips; destruction unregisters it.
 */
#include "platform/indicators/waypoint_indicator.h"

#include "platform/indicators/waypoint_indicators.h"

namespace platform {

void WaypointIndicator::wake() {
    Ref<WaypointIndicator> self(this);
    listenerId_ = WaypointIndicators::listen([self](bool visible) {
        if (self) self->apply(visible);
    });
    apply(WaypointIndicators::visible());
}

void WaypointIndicator::onDestroy() { WaypointIndicators::stopListening(listenerId_); }

void WaypointIndicator::apply(bool visible) {
    if (marker) marker->setActive(visible);
}

}  // namespace platform
