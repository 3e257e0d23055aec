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
#include <vector>

namespace platform {

class ClipSynthesizer {
public:
    // Bumped whenever the same recipe would sound different, so stored clips are remade.
    static constexpr int kVersion = 1;

    // What a variant will be, read from the recipe without rendering it: its rate and
    // length are known at once. Throws std::invalid_argument naming what is wrong.
    struct Plan {
        int sampleRate = 0;
        std::size_t sampleCount = 0;
    };
    static Plan plan(const nlohmann::json& recipe, std::size_t variant);
    // The variant's samples (the slow part); the recipe must have passed plan().
    static std::vector<float> render(const nlohmann::json& recipe, std::size_t variant);

    // Variant `variant` of the recipe, planned and rendered; throws as plan() does.
    static std::shared_ptr<const AudioClip> synthesize(const nlohmann::json& recipe, std::size_t variant,
                                                       std::string name);
    // How many variants the recipe has.
    static std::size_t variantCount(const nlohmann::json& recipe);
};

}  // namespace platform
