#pragma once
// ClipSynthesizer: turns a sound recipe into samples. A recipe is a few layers, each an
// oscillator (sine, square, saw, triangle) or noise with a pitch sweep, an envelope,
// tremolo and vibrato, filters, and optionally a run of notes on a beat grid. A looping
// recipe wraps its tails round to its start, so the loop has no seam.
//
//   {"sampleRate": 22050, "loop": false, "variants": [
//     {"length": 0.3, "gain": 0.9, "layers": [
//       {"wave": "saw", "freq": [620, 430], "length": 0.25,
//        "envelope": {"attack": 0.005, "decay": 0.05, "sustain": 0.7, "release": 0.08},
//        "bandpass": {"freq": 1100, "q": 1.5}, "tremolo": {"rate": 28, "depth": 0.5}}]}]}

#include "platform/audio/audio_clip.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace platform {

class ClipSynthesizer {
public:
    // Variant `variant` of the recipe; throws std::invalid_argument naming what is wrong.
    static std::shared_ptr<const AudioClip> synthesize(const nlohmann::json& recipe, std::size_t variant,
                                                       std::string name);
    // How many variants the recipe has.
    static std::size_t variantCount(const nlohmann::json& recipe);
};

}  // namespace platform
