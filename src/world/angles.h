#pragma once
// Turning helpers for the world's camera rigs; angles in degrees.

namespace game {

// From `from` toward `to` along the shorter way round, by `t` of the way (kept in 0..1).
float lerpAngle(float from, float to, float t);

}  // namespace game
