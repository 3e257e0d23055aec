/*
 * Evaluates a curve through timed keys, using cubic Hermite interpolation between neighbours and
 * the wrap mode outside their range. evaluate() relies on the time order that setKeys()
 * establishes.
 */
#include "platform/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    // The stable sort keeps keys with equal times in the order given.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty() || std::isnan(time)) return 0;
    const float first = keys_.front().time, last = keys_.back().time;
    const float span = last - first;
    if (span > 0 && wrap != Wrap::Clamp && (time < first || time > last)) {
        // Folds time into a double span, then repeats or mirrors it. With keys from 0 to 2, time
        // -0.5 becomes 3.5, which gives 1.5 when looping and 0.5 when mirrored.
        float along = std::fmod(time - first, 2 * span);
        if (along < 0) along += 2 * span;
        if (wrap == Wrap::Loop) along = std::fmod(along, span);
        else if (along > span) along = 2 * span - along;
        time = first + along;
    }
    if (time <= first) return keys_.front().value;
    if (time >= last) return keys_.back().value;
    // The two returns above ensure that a key exists on both sides of time.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (!(dt > 0)) return b.value;
    const float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so they are scaled by dt to fit s, which runs from 0
    // to 1.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * dt * b.inTangent;
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so they get a flat slope.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    AnimationCurve curve;
    curve.setKeys({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
    return curve;
}

AnimationCurve AnimationCurve::constant(float value) {
    AnimationCurve curve;
    curve.setKeys({{0, value, 0, 0}});
    return curve;
}

}  // namespace platform
