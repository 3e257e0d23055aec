#pragma once
// AnimationCurve: a value over time given by keys, each a time, a value and the slopes
// going in and out of it; between two keys the value follows the cubic (Hermite) curve
// those slopes make. Outside the keys it holds the end value (clamp), starts over (loop)
// or runs back and forth (ping-pong). With no keys it is 0 everywhere.

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    enum class Wrap { Clamp, Loop, PingPong };

    // Kept in time order by setKeys.
    const std::vector<Keyframe>& keys() const { return keys_; }
    void setKeys(std::vector<Keyframe> keys);
    Wrap wrap = Wrap::Clamp;

    bool empty() const { return keys_.empty(); }
    float evaluate(float time) const;

    // A straight line from (t0, v0) to (t1, v1), held beyond.
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float value);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
