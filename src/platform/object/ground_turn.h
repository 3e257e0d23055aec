#pragma once
// Turning an animal on the ground: about the vertical only, toward a heading, no further
// than a step. Pitch and roll are cleared, so it always stands upright.

#include "platform/object/transform.h"

namespace platform {

// Turns `t` toward the ground direction `heading` by at most `maxDegrees`; a heading of
// (about) zero length keeps the current yaw.
void turnOnGround(Transform& t, Vec3 heading, float maxDegrees);

}  // namespace platform
