#pragma once
// Icons: the UI's pictures drawn from vector shapes — a coin, a padlock, sound, music,
// vibration, paw-print trail, path, pause, play, the den, a bolt of power, sparkles,
// confetti and a soft glow. Each is a signed-distance shape worked out per pixel in the
// screen layer's icon shader, so it stays sharp at any size; an Image draws one when its
// sprite names it, tinted by the Image's colour and kept square in the middle of its rect.

#include <string_view>

namespace platform {

// The icon a sprite names (1 and up), or 0 when it names none. Names: "coin" (also
// "cash"), "lock", "sound" ("soundpic"), "music" ("musicpic"), "vibration"
// ("vibrationpic"), "trail" ("trailpic"), "path", "pause", "play", "den" ("upgrade_den"), "power"
// ("upgrade_power"), "sparkles", "confetti", "glow".
int iconOfSprite(std::string_view sprite);

// GLSL: `float iconDistance(int icon, vec2 p)`, the signed distance to the icon's shape at p
// in [-1, 1]² (+Y up), negative inside; and `float iconCoverage(int icon, vec2 p, float
// pixel)`, how much of a pixel `pixel` units wide the icon covers.
const char* iconShaderFunctions();

}  // namespace platform
