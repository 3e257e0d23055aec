/*
 * Works out how far a model's parts stand from rest for a motion at a given moment, and finds
 * motions by content name or by words in a state's name. Nothing is kept between calls: poseAt()
 * starts from default offsets and fills in what the motion moves. Gaits read the stride count and
 * the other motions read the seconds, so a caller has to advance both. The helpers add to some
 * offsets and overwrite others, which decides where a case may set its own.
 */
#include "platform/anim/pose_motion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {
namespace {

// Indexed by the number of the PoseMotion value, so the order must be the enum's: "trot" is entry
// 12 because Trot is 12. A motion added to one goes at the same place in the other.
constexpr std::array<std::string_view, 17> kMotionNames = {
    "rest", "idle", "walk", "run",  "sneak",  "crouch", "eat", "play", "takeoff",
    "flap", "float", "death", "trot", "strike", "howl", "sit", "lie"};

constexpr double kTurn = 6.283185307179586;  // one full cycle, in radians

// The phase is a fraction of a cycle, not an angle: 0.25 starts the wave at its peak of 1.
float wave(double seconds, double perSecond, double phase = 0) {
    return static_cast<float>(std::sin(kTurn * (seconds * perSecond + phase)));
}

// 0 → 1 over `span` seconds, easing in and out.
float easeIn(double seconds, double span) {
    // Time before the start counts as 0 and time past the span as 1, so a finished ease holds its
    // end value. A quarter of the way in gives 0.0625 * 2.5, about 0.16.
    const double s = span > 0 ? std::clamp(seconds / span, 0.0, 1.0) : 1.0;
    return static_cast<float>(s * s * (3 - 2 * s));
}

// Finds the word anywhere in the text, inside longer words too, which is why the order of the
// words tried matters. The casts keep negative chars out of tolower, where they are undefined.
bool containsWord(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

void breathe(PoseOffsets& p, double t) {
    p.breathe = 1 + 0.025f * wave(t, 0.3);
    p.bodyLift += 0.012f * wave(t, 0.3);
}

// Where each jointed leg is in its stride, as a fraction of it: a gait's footfall order.
using Footfalls = std::array<float, 4>;
// The entries follow LegIndex: front left, front right, back left, back right.
constexpr Footfalls kWalkFootfalls = {0.0f, 0.5f, 0.75f, 0.25f};  // one foot after another
constexpr Footfalls kTrotFootfalls = {0.0f, 0.5f, 0.5f, 0.0f};    // diagonal pairs together
constexpr Footfalls kRunFootfalls = {0.0f, 0.12f, 0.5f, 0.62f};   // a gallop: front pair, then back

// Paired legs in opposite phase front and back, the body bobbing twice a stride, the head
// nodding; jointed legs by the gait's footfalls, each knee folding as its foot swings
// forward off the ground.
void stride(PoseOffsets& p, double cycles, float legs, float bob, float nod, float tail, const Footfalls& footfalls,
            float knees) {
    const float swing = static_cast<float>(std::sin(kTurn * cycles));
    // The cosine at double rate is 1 when the paired legs pass upright and -1 a quarter cycle
    // later when they are spread widest, so the body is highest over straight legs.
    const float twice = static_cast<float>(std::cos(2 * kTurn * cycles));
    p.frontLegSwing = legs * swing;
    p.backLegSwing = -legs * swing;
    for (int leg = 0; leg < 4; ++leg) {
        const double phase = kTurn * (cycles + footfalls[static_cast<std::size_t>(leg)]);
        p.legSwing[static_cast<std::size_t>(leg)] = legs * static_cast<float>(std::sin(phase));
        // The cosine is the rate of the sine above it, so it is positive just while the foot
        // travels forward. In the half cycle when the foot goes back the knee stays straight.
        p.knee[static_cast<std::size_t>(leg)] = knees * std::max(0.0f, static_cast<float>(std::cos(phase)));
    }
    // Lift and head pitch are added to what the caller has set, while the leg swings, knees and
    // tail sway are overwritten.
    p.bodyLift += bob * twice;
    p.headPitch += nod * twice;
    p.tailSway = tail * swing;
}

// Sitting: the back hips down, the front up, the front legs straight.
void sit(PoseOffsets& p, double t) {
    const float down = easeIn(t, 0.5);
    p.backCrouch = 0.5f * down;
    p.bodyPitch = 28 * down;
    p.tailSway = 5 * wave(t, 0.4);
}

}  // namespace

std::string_view motionName(PoseMotion motion) {
    // A value outside the enum, even a negative one, turns into an index past the end and reads as
    // "rest".
    const auto i = static_cast<std::size_t>(motion);
    return i < kMotionNames.size() ? kMotionNames[i] : "rest";
}

bool motionFromName(std::string_view name, PoseMotion& out) {
    // The match is exact, case included, and out is left as it was when nothing matches.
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
        {"fly", PoseMotion::Flap},    {"eat", PoseMotion::Eat},         {"attack", PoseMotion::Strike},
        {"strike", PoseMotion::Strike}, {"bite", PoseMotion::Strike},   {"howl", PoseMotion::Howl},
        {"sit", PoseMotion::Sit},     {"lie", PoseMotion::Lie},         {"sleep", PoseMotion::Lie},
        {"swim", PoseMotion::Float},  {"sneak", PoseMotion::Sneak},     {"trot", PoseMotion::Trot},
        {"run", PoseMotion::Run},     {"walk", PoseMotion::Walk},       {"idle", PoseMotion::Idle},
    };
    // The first word in table order wins, wherever it stands in the name: "RunAttack" strikes,
    // since "attack" is tried before "run". Rest, Crouch and Play have no word here.
    for (const auto& [word, motion] : kWords)
        if (containsWord(state, word)) {
            out = motion;
            return true;
        }
    return false;
}

bool isGait(PoseMotion motion) {
    return motion == PoseMotion::Walk || motion == PoseMotion::Trot || motion == PoseMotion::Run ||
           motion == PoseMotion::Sneak;
}

// A longer stride means fewer cycles for the same ground: at 3.2 units a second with a walking
// stride of 1, a run makes 3.2 / 1.6 = 2 cycles a second.
float strideFactor(PoseMotion motion) {
    switch (motion) {
    case PoseMotion::Trot: return 1.25f;
    case PoseMotion::Run: return 1.6f;
    case PoseMotion::Sneak: return 0.8f;
    default: return 1.0f;
    }
}

float cyclesPerSecond(PoseMotion motion) {
    switch (motion) {
    case PoseMotion::Walk: return 1.6f;
    case PoseMotion::Trot: return 2.1f;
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
    case PoseMotion::Walk: stride(p, cycles, 24, 0.03f, 4, 8, kWalkFootfalls, 35); break;
    case PoseMotion::Trot: stride(p, cycles, 30, 0.05f, 5, 6, kTrotFootfalls, 50); break;
    case PoseMotion::Run:
        stride(p, cycles, 40, 0.07f, 7, 4, kRunFootfalls, 70);
        p.bodyPitch = 4 * static_cast<float>(std::sin(kTurn * cycles));
        break;
    case PoseMotion::Sneak:
        // Hips and body come down by the same share, so they stay joined. Lift and head pitch are
        // set before stride(), which adds its bob and nod to them; set afterwards they would wipe
        // those out.
        p.crouch = 0.3f;
        p.bodyLift = -0.3f;
        p.headPitch = 8;
        stride(p, cycles, 14, 0.01f, 2, 3, kWalkFootfalls, 25);
        break;
    case PoseMotion::Crouch:
        breathe(p, t);
        p.crouch = 0.3f;
        // Subtracted rather than assigned, to keep the lift breathe() has just added.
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
        // Only the upper half of the wave counts, so each cycle is half hop and half standing on
        // the ground.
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
        // Climbs to three body heights in 1.2 seconds, then hovers a tenth above and below that.
        // The wings ease in much sooner and then beat between 25 and 125 degrees.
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
        // The phase puts the head's nod a little ahead of the body's rise and fall.
        p.headPitch = 3 * wave(t, 0.45, 0.15);
        p.tailSway = 4 * wave(t, 0.3);
        // Paddling under the water, one leg after another.
        for (std::size_t leg = 0; leg < 4; ++leg) {
            p.legSwing[leg] = 25 * wave(t, 1.2, kWalkFootfalls[leg]);
            // The extra quarter cycle turns the sine into a cosine, so the knee folds while the
            // leg moves forward, as in stride().
            p.knee[leg] = 40 * std::max(0.0f, wave(t, 1.2, kWalkFootfalls[leg] + 0.25));
        }
        break;
    case PoseMotion::Strike: {
        // A lunge and a snap over the strike's third of a second, then drawn back.
        const double s = std::clamp(t / 0.35, 0.0, 1.0);
        // Half a sine: 0 at the start, 1 at 0.175 seconds and back to 0 at 0.35. The clamp above
        // then holds it there, so the strike does not repeat.
        const float reach = static_cast<float>(std::sin(3.14159265358979 * s));
        p.lunge = 0.35f * reach;
        p.bodyLift = 0.05f * reach;
        p.headPitch = 18 * reach;
        p.bodyPitch = -6 * reach;
        p.legSwing = {30 * reach, 30 * reach, -20 * reach, -20 * reach};
        p.knee = {10 * reach, 10 * reach, 0, 0};
        // The paired legs get the same swing as the jointed ones, since a model may have either
        // kind.
        p.frontLegSwing = 30 * reach;
        p.backLegSwing = -20 * reach;
        p.tailSway = 8 * reach;
        break;
    }
    case PoseMotion::Sit:
        breathe(p, t);
        sit(p, t);
        p.headPitch = 2 * wave(t, 0.15);
        break;
    case PoseMotion::Howl:
        sit(p, t);
        // The nose goes up to the sky and the howl swells and falls.
        p.headPitch = -easeIn(t - 0.3, 0.6) * (48 + 4 * wave(t, 0.25));
        break;
    case PoseMotion::Lie: {
        const float down = easeIn(t, 0.8);
        breathe(p, t);
        p.crouch = 0.62f * down;
        // The body sinks by the same share as the hips, on top of the breathing lift.
        p.bodyLift -= 0.62f * down;
        p.legSwing = {55 * down, 55 * down, 0, 0};
        p.headPitch = 10 * down;
        p.tailSway = 3 * wave(t, 0.2);
        break;
    }
    case PoseMotion::Death: {
        const float over = easeIn(t, 0.5);
        // Reaches a quarter turn in half a second and stays there.
        p.roll = 90 * over;
        p.frontLegSwing = 12 * over;
        p.backLegSwing = -12 * over;
        p.legSwing = {12 * over, 12 * over, -12 * over, -12 * over};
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
                 "' (there are rest, idle, walk, trot, run, sneak, crouch, eat, play, takeoff, flap, float, death, "
                 "strike, howl, sit and lie)");
}

}  // namespace platform
