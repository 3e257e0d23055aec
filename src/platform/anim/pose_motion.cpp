#include "platform/anim/pose_motion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {
namespace {

constexpr std::array<std::string_view, 12> kMotionNames = {
    "rest", "idle", "walk", "run", "sneak", "crouch", "eat", "play", "takeoff", "flap", "float", "death"};

constexpr double kTurn = 6.283185307179586;  // one full cycle, in radians

float wave(double seconds, double perSecond, double phase = 0) {
    return static_cast<float>(std::sin(kTurn * (seconds * perSecond + phase)));
}

// 0 → 1 over `span` seconds, easing in and out.
float easeIn(double seconds, double span) {
    const double s = span > 0 ? std::clamp(seconds / span, 0.0, 1.0) : 1.0;
    return static_cast<float>(s * s * (3 - 2 * s));
}

bool containsWord(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

void breathe(PoseOffsets& p, double t) {
    p.breathe = 1 + 0.025f * wave(t, 0.3);
    p.bodyLift += 0.012f * wave(t, 0.3);
}

// Legs in opposite phase front and back, the body bobbing twice a stride, the head nodding.
void stride(PoseOffsets& p, double cycles, float legs, float bob, float nod, float tail) {
    const float swing = static_cast<float>(std::sin(kTurn * cycles));
    const float twice = static_cast<float>(std::cos(2 * kTurn * cycles));
    p.frontLegSwing = legs * swing;
    p.backLegSwing = -legs * swing;
    p.bodyLift += bob * twice;
    p.headPitch += nod * twice;
    p.tailSway = tail * swing;
}

}  // namespace

std::string_view motionName(PoseMotion motion) {
    const auto i = static_cast<std::size_t>(motion);
    return i < kMotionNames.size() ? kMotionNames[i] : "rest";
}

bool motionFromName(std::string_view name, PoseMotion& out) {
    for (std::size_t i = 0; i < kMotionNames.size(); ++i)
        if (kMotionNames[i] == name) {
            out = static_cast<PoseMotion>(i);
            return true;
        }
    return false;
}

bool motionForState(std::string_view state, PoseMotion& out) {
    // "Death" holds "eat", so death is asked first; eating and flapping come before idling.
    static constexpr std::pair<std::string_view, PoseMotion> kWords[] = {
        {"death", PoseMotion::Death}, {"takeoff", PoseMotion::TakeOff}, {"flap", PoseMotion::Flap},
        {"fly", PoseMotion::Flap},    {"eat", PoseMotion::Eat},         {"sneak", PoseMotion::Sneak},
        {"run", PoseMotion::Run},     {"walk", PoseMotion::Walk},       {"idle", PoseMotion::Idle},
    };
    for (const auto& [word, motion] : kWords)
        if (containsWord(state, word)) {
            out = motion;
            return true;
        }
    return false;
}

bool isGait(PoseMotion motion) {
    return motion == PoseMotion::Walk || motion == PoseMotion::Run || motion == PoseMotion::Sneak;
}

float strideFactor(PoseMotion motion) {
    switch (motion) {
    case PoseMotion::Run: return 1.6f;
    case PoseMotion::Sneak: return 0.8f;
    default: return 1.0f;
    }
}

float cyclesPerSecond(PoseMotion motion) {
    switch (motion) {
    case PoseMotion::Walk: return 1.6f;
    case PoseMotion::Run: return 2.6f;
    case PoseMotion::Sneak: return 1.0f;
    default: return 0.0f;
    }
}

PoseOffsets poseAt(PoseMotion motion, double t, double cycles) {
    PoseOffsets p;
    switch (motion) {
    case PoseMotion::Rest: break;
    case PoseMotion::Idle:
        breathe(p, t);
        p.tailSway = 10 * wave(t, 0.5);
        p.headPitch = 2 * wave(t, 0.15);
        break;
    case PoseMotion::Walk: stride(p, cycles, 24, 0.03f, 4, 8); break;
    case PoseMotion::Run: stride(p, cycles, 40, 0.07f, 7, 4); break;
    case PoseMotion::Sneak:
        p.crouch = 0.3f;
        p.bodyLift = -0.3f;
        p.headPitch = 8;
        stride(p, cycles, 14, 0.01f, 2, 3);
        break;
    case PoseMotion::Crouch:
        breathe(p, t);
        p.crouch = 0.3f;
        p.bodyLift -= 0.3f;
        p.headPitch = 8;
        p.tailSway = 4 * wave(t, 0.3);
        break;
    case PoseMotion::Eat:
        breathe(p, t);
        p.headPitch = easeIn(t, 0.35) * (55 + 5 * wave(t, 2.5));
        p.tailSway = 6 * wave(t, 0.5);
        break;
    case PoseMotion::Play: {
        const float hop = std::max(0.0f, wave(t, 1.1));
        p.rise = 0.35f * hop;
        p.frontLegSwing = 30 * hop;
        p.backLegSwing = -20 * hop;
        p.headPitch = -10 * hop;
        p.tailSway = 25 * wave(t, 3);
        break;
    }
    case PoseMotion::TakeOff: {
        const float up = easeIn(t, 1.2);
        p.rise = up * (3 + 0.1f * wave(t, 1.5));
        p.wingBeat = easeIn(t, 0.15) * (75 + 50 * wave(t, 5));
        p.headPitch = -5 * up;
        break;
    }
    case PoseMotion::Flap: {
        const float up = easeIn(t, 0.4);
        p.rise = up * (0.6f + 0.12f * wave(t, 1.2));
        p.wingBeat = easeIn(t, 0.15) * (70 + 50 * wave(t, 4.5));
        break;
    }
    case PoseMotion::Float:
        p.rise = 0.06f * wave(t, 0.45);
        p.headPitch = 3 * wave(t, 0.45, 0.15);
        p.tailSway = 4 * wave(t, 0.3);
        break;
    case PoseMotion::Death: {
        const float over = easeIn(t, 0.5);
        p.roll = 90 * over;
        p.frontLegSwing = 12 * over;
        p.backLegSwing = -12 * over;
        break;
    }
    }
    return p;
}

void Codec<PoseMotion>::read(const nlohmann::json& j, PoseMotion& out, ResolveContext& ctx) {
    if (!j.is_string()) ctx.fail("expected a motion name, found " + describeJson(j));
    const auto name = j.get<std::string>();
    if (!motionFromName(name, out))
        ctx.fail("no motion '" + name +
                 "' (there are rest, idle, walk, run, sneak, crouch, eat, play, takeoff, flap, float and death)");
}

}  // namespace platform
