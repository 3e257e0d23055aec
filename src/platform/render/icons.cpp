/*
 * Turns a sprite name into a small icon number and supplies the GLSL that draws that number.
 * iconOfSprite does the lookup in C++; in the shader, iconCoverage takes the number, asks
 * iconDistance for the shape's signed distance and turns it into a soft edge. The numbers are the
 * only link between the two halves, written as plain literals in the table and again in the GLSL
 * branches, so adding or renumbering an icon means changing both together.
 */
#include "platform/render/icons.h"

#include <array>
#include <utility>

namespace platform {

// Whole names are compared, case included: "den" gives 10, while "Den" and "den2" give 0.
int iconOfSprite(std::string_view sprite) {
    // Names may share a number, as "coin" and "cash" both give 1, and "sparkle" and "sparkles"
    // both give 12. The size is spelled out, so a row added without raising 22 does not compile.
    // Numbers 1 to 13 have a branch in iconDistance; 14 is handled in iconCoverage, because a glow
    // has no edge to measure from.
    static constexpr std::array<std::pair<std::string_view, int>, 22> kNames = {{
        {"coin", 1},         {"cash", 1},          {"lock", 2},           {"sound", 3},  {"soundpic", 3},
        {"music", 4},        {"musicpic", 4},      {"vibration", 5},      {"vibrationpic", 5},
        {"trail", 6},        {"trailpic", 6},      {"path", 7},          {"pause", 8},          {"play", 9},   {"den", 10},
        {"upgrade_den", 10}, {"power", 11},        {"upgrade_power", 11}, {"sparkles", 12},
        {"confetti", 13},    {"glow", 14},         {"sparkle", 12},
    }};
    // The first match wins, so a name repeated lower down would never be reached.
    for (const auto& [name, icon] : kNames)
        if (name == sprite) return icon;
    // No row uses 0, so callers can test the result as a yes or no. The shader has no branch for 0
    // either: iconDistance would fall through to its plain circle of radius 0.9.
    return 0;
}

// The text has no #version line and no main, so it has to be placed inside a larger shader, after
// that shader's #version line. GLSL wants a function declared before it is called, which fixes the
// order: the sd helpers, then paw and sparkle, then iconDistance, then iconCoverage. The helpers
// become global names there, and another function with the same name and parameters would clash.
// The pointer is to a string literal, so it stays valid for the whole run and must not be freed.
const char* iconShaderFunctions() {
    // Among distances, min joins shapes, max keeps their overlap and max(a, -b) cuts b out of a.
    // On the coin at p = (0.7, 0) the disc gives -0.22 and the groove -0.05, so max(-0.22, 0.05) =
    // 0.05 puts that point outside. With pixel = 0.1, distances of -0.05, 0 and 0.05 cover 1, 0.5
    // and 0; pixel must be above zero. paw and sparkle divide p by their scale, so they multiply
    // the distance back, or small ones would get too hard an edge.
    return R"(
float sdCircle(vec2 p, float r) { return length(p) - r; }
float sdBox(vec2 p, vec2 b) {
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}
float sdRoundBox(vec2 p, vec2 b, float r) { return sdBox(p, b - vec2(r)) - r; }
float sdSegment(vec2 p, vec2 a, vec2 b, float r) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - r;
}
float sdRing(vec2 p, float r, float w) { return abs(length(p) - r) - w; }
float sdEllipse(vec2 p, vec2 r) { return (length(p / r) - 1.0) * min(r.x, r.y); }
float sdTriangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
vec2 turned(vec2 p, float a) { float c = cos(a), s = sin(a); return vec2(c * p.x + s * p.y, -s * p.x + c * p.y); }
float paw(vec2 p, vec2 c, float s) {
    vec2 q = (p - c) / s;
    float d = sdEllipse(q - vec2(0.0, -0.12), vec2(0.3, 0.24));
    d = min(d, sdEllipse(q - vec2(-0.33, 0.14), vec2(0.1, 0.13)));
    d = min(d, sdEllipse(q - vec2(0.33, 0.14), vec2(0.1, 0.13)));
    d = min(d, sdEllipse(q - vec2(-0.12, 0.32), vec2(0.1, 0.13)));
    d = min(d, sdEllipse(q - vec2(0.12, 0.32), vec2(0.1, 0.13)));
    return d * s;
}
float sparkle(vec2 p, vec2 c, float s) {
    vec2 q = abs((p - c) / s);
    float d = min((q.x / 0.22 + q.y - 1.0) * 0.2, (q.y / 0.22 + q.x - 1.0) * 0.2);
    return d * s;
}

float iconDistance(int icon, vec2 p) {
    if (icon == 1) {  // a coin with a groove round its rim and a crescent moon struck in it
        float coin = sdCircle(p, 0.92);
        coin = max(coin, -sdRing(p, 0.7, 0.05));
        float moon = max(sdCircle(p - vec2(-0.05, 0.0), 0.4), -sdCircle(p - vec2(0.13, 0.12), 0.33));
        return max(coin, -moon);
    }
    if (icon == 2) {  // a padlock: body, shackle and keyhole
        float body = sdRoundBox(p - vec2(0.0, -0.32), vec2(0.64, 0.5), 0.12);
        float shackle = max(sdRing(p - vec2(0.0, 0.22), 0.36, 0.1), 0.22 - p.y);
        shackle = min(shackle, sdSegment(vec2(abs(p.x), p.y), vec2(0.36, 0.22), vec2(0.36, 0.0), 0.1));
        float hole = min(sdCircle(p - vec2(0.0, -0.22), 0.13), sdBox(p - vec2(0.0, -0.44), vec2(0.05, 0.17)));
        return max(min(body, shackle), -hole);
    }
    if (icon == 3) {  // a loudspeaker sending out two waves
        float speaker = sdBox(p - vec2(-0.6, 0.0), vec2(0.16, 0.22));
        speaker = min(speaker, min(sdTriangle(p, vec2(-0.5, 0.22), vec2(-0.05, 0.62), vec2(-0.05, -0.62)),
                                   sdTriangle(p, vec2(-0.5, 0.22), vec2(-0.05, -0.62), vec2(-0.5, -0.22))));
        float waves = min(sdRing(p - vec2(-0.1, 0.0), 0.42, 0.07), sdRing(p - vec2(-0.1, 0.0), 0.74, 0.07));
        waves = max(waves, abs(p.y) - (p.x + 0.1) * 1.1);
        return min(speaker, max(waves, 0.1 - p.x));
    }
    if (icon == 4) {  // two quavers joined by a beam
        float heads = min(sdEllipse(turned(p - vec2(-0.42, -0.58), 0.35), vec2(0.25, 0.18)),
                          sdEllipse(turned(p - vec2(0.46, -0.44), 0.35), vec2(0.25, 0.18)));
        float stems = min(sdBox(p - vec2(-0.21, 0.04), vec2(0.055, 0.6)), sdBox(p - vec2(0.67, 0.18), vec2(0.055, 0.6)));
        float beam = sdSegment(p, vec2(-0.21, 0.6), vec2(0.67, 0.74), 0.12);
        return min(min(heads, stems), beam);
    }
    if (icon == 5) {  // a phone buzzing
        float phone = max(sdRoundBox(p, vec2(0.32, 0.64), 0.1), -sdRoundBox(p - vec2(0.0, 0.06), vec2(0.22, 0.42), 0.04));
        phone = min(phone, sdCircle(p - vec2(0.0, -0.5), 0.05));
        vec2 q = vec2(abs(p.x), p.y);
        float buzz = min(sdSegment(q, vec2(0.54, -0.3), vec2(0.54, 0.3), 0.055),
                         sdSegment(q, vec2(0.78, -0.17), vec2(0.78, 0.17), 0.055));
        return min(phone, buzz);
    }
    if (icon == 6)  // a trail of paw prints
        return min(paw(p, vec2(-0.4, -0.42), 0.95), paw(p, vec2(0.38, 0.36), 0.95));
    if (icon == 7) {  // a winding route to a pin
        float route = sdSegment(p, vec2(-0.78, -0.8), vec2(-0.2, -0.55), 0.07);
        route = min(route, sdSegment(p, vec2(-0.2, -0.55), vec2(-0.45, -0.12), 0.07));
        route = min(route, sdSegment(p, vec2(-0.45, -0.12), vec2(0.28, 0.02), 0.07));
        vec2 c = vec2(0.38, 0.42);
        float pin = min(sdCircle(p - c, 0.3), sdTriangle(p, c + vec2(-0.26, -0.15), c + vec2(0.26, -0.15), c + vec2(0.0, -0.58)));
        return min(route, max(pin, -sdCircle(p - c, 0.12)));
    }
    if (icon == 8)  // pause: two bars
        return min(sdRoundBox(p - vec2(-0.3, 0.0), vec2(0.16, 0.64), 0.07), sdRoundBox(p - vec2(0.3, 0.0), vec2(0.16, 0.64), 0.07));
    if (icon == 9)  // play: a rounded triangle
        return sdTriangle(p, vec2(-0.42, -0.6), vec2(0.62, 0.0), vec2(-0.42, 0.6)) - 0.06;
    if (icon == 10) {  // the den: a rock arch over its dark mouth, on the ground
        float rock = max(sdEllipse(p - vec2(0.0, -0.55), vec2(0.95, 1.05)), -(p.y + 0.55));
        float mouth = max(sdEllipse(p - vec2(0.0, -0.55), vec2(0.42, 0.6)), -(p.y + 0.55));
        return min(max(rock, -mouth), sdRoundBox(p - vec2(0.0, -0.66), vec2(0.98, 0.08), 0.04));
    }
    if (icon == 11) {  // a bolt of power
        float upper = sdTriangle(p, vec2(0.28, 0.92), vec2(-0.52, -0.08), vec2(0.1, -0.08));
        float lower = sdTriangle(p, vec2(-0.28, -0.92), vec2(0.52, 0.08), vec2(-0.1, 0.08));
        return min(min(upper, lower), sdBox(turned(p, 0.45), vec2(0.13, 0.12)));
    }
    if (icon == 12)  // sparkles: a big four-pointed star and two small ones
        return min(sparkle(p, vec2(-0.12, -0.1), 0.85), min(sparkle(p, vec2(0.6, 0.6), 0.35), sparkle(p, vec2(0.62, -0.55), 0.25)));
    if (icon == 13) {  // confetti: strips and dots thrown about
        float d = sdRoundBox(turned(p - vec2(-0.5, 0.45), 0.6), vec2(0.2, 0.07), 0.03);
        d = min(d, sdRoundBox(turned(p - vec2(0.35, 0.55), -0.9), vec2(0.18, 0.07), 0.03));
        d = min(d, sdRoundBox(turned(p - vec2(0.05, -0.1), 0.2), vec2(0.2, 0.07), 0.03));
        d = min(d, sdRoundBox(turned(p - vec2(-0.45, -0.6), -0.5), vec2(0.17, 0.07), 0.03));
        d = min(d, sdRoundBox(turned(p - vec2(0.55, -0.45), 1.1), vec2(0.19, 0.07), 0.03));
        d = min(d, min(sdCircle(p - vec2(-0.1, 0.7), 0.08), sdCircle(p - vec2(0.7, 0.05), 0.08)));
        return min(d, sdCircle(p - vec2(-0.75, -0.05), 0.07));
    }
    return sdCircle(p, 0.9);
}

float iconCoverage(int icon, vec2 p, float pixel) {
    if (icon == 14) {  // a glow fades out from its middle
        float r = clamp(length(p), 0.0, 1.0);
        return (1.0 - r) * (1.0 - r);
    }
    return clamp(0.5 - iconDistance(icon, p) / pixel, 0.0, 1.0);
}
)";
}

}  // namespace platform
