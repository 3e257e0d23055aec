/*
 * Converts animation curves between JSON and memory. Reading first settles whether the value is a
 * bare list or an object, then checks the keys into a local list, and touches the curve only once
 * nothing can be refused, so a rejected value leaves it as it was. Writing gives the object form
 * with four numbers per key, which the reader accepts back.
 */
#pragma once
// An animation curve in a content file: a list of keys, each [time, value] (flat slopes)
// or [time, value, in slope, out slope], or an object {"keys": [...], "wrap": "clamp",
// "loop" or "pingpong"} (clamp when left out). Keys may come in any order.

#include "platform/anim/animation_curve.h"
#include "platform/content/codec.h"

namespace platform {

template <>
struct Codec<AnimationCurve> {
    static std::string typeName() { return "curve"; }
    static void read(const nlohmann::json& j, AnimationCurve& out, ResolveContext& ctx) {
        const nlohmann::json* keys = &j;
        AnimationCurve::Wrap wrap = AnimationCurve::Wrap::Clamp;
        if (j.is_object()) {
            for (const auto& [name, value] : j.items())
                if (name != "keys" && name != "wrap") ctx.fail("a curve has \"keys\" and \"wrap\", not \"" + name + "\"");
            if (!j.contains("keys")) ctx.fail("a curve needs its \"keys\"");
            // From here both forms are read alike: keys points at the list inside j, without a
            // copy. The const lookup needs the key to exist, which the check above ensures.
            keys = &j["keys"];
            if (j.contains("wrap")) {
                const nlohmann::json& w = j["wrap"];
                if (w == "clamp") wrap = AnimationCurve::Wrap::Clamp;
                else if (w == "loop") wrap = AnimationCurve::Wrap::Loop;
                else if (w == "pingpong") wrap = AnimationCurve::Wrap::PingPong;
                else ctx.fail("a curve's wrap is \"clamp\", \"loop\" or \"pingpong\", not " + describeJson(w));
            }
        }
        if (!keys->is_array()) ctx.fail("expected a list of curve keys, found " + describeJson(*keys));
        std::vector<Keyframe> read;
        for (std::size_t i = 0; i < keys->size(); ++i) {
            // Keeps the key's index in the error path until this turn ends, so a fault in the
            // third key is reported under /2.
            auto scope = ctx.at(i);
            const nlohmann::json& k = (*keys)[i];
            if (!k.is_array() || (k.size() != 2 && k.size() != 4))
                ctx.fail("expected a key [time, value] or [time, value, in slope, out slope], found " + describeJson(k));
            // A short key leaves both slopes at zero: [0.5, 2] becomes time 0.5, value 2, slopes 0
            // and 0.
            float f[4] = {0, 0, 0, 0};
            for (std::size_t n = 0; n < k.size(); ++n) {
                if (!k[n].is_number()) ctx.fail("expected numbers in a curve key, found " + describeJson(k));
                f[n] = k[n].get<float>();
                // Tested after narrowing, because 1e300 is finite as a double but not as a float.
                if (!std::isfinite(f[n])) ctx.fail("a curve key must hold finite numbers, found " + describeJson(k));
            }
            read.push_back({f[0], f[1], f[2], f[3]});
        }
        out.setKeys(std::move(read));
        out.wrap = wrap;
    }
    static nlohmann::json write(const AnimationCurve& curve, const Registry&) {
        auto keys = nlohmann::json::array();
        for (const Keyframe& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
        const char* wrap = curve.wrap == AnimationCurve::Wrap::Loop       ? "loop"
                           : curve.wrap == AnimationCurve::Wrap::PingPong ? "pingpong"
                                                                          : "clamp";
        return {{"keys", keys}, {"wrap", wrap}};
    }
};

}  // namespace platform
