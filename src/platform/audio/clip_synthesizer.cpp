/*
 * Renders a JSON sound recipe into samples. Each layer of a variant becomes one or more notes;
 * each note runs an oscillator or noise through filters and an envelope and is added to a shared
 * mix, which is finally scaled to the variant's gain. Planning and rendering take rate and length
 * from the same checked shape, so a clip can be given its size before its samples exist. Nothing
 * is kept between calls and noise is seeded from the recipe or the variant number, so a recipe
 * gives the same sound on each render.
 */
#include "platform/audio/clip_synthesizer.h"

#include "platform/content/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

using nlohmann::json;

constexpr double kPi = 3.14159265358979323846;

// Every number a recipe holds has a range, so no later sum, product or cast can run away.
double number(const json& j, const char* key, double fallback, double low, double high) {
    if (!j.is_object()) throw std::invalid_argument(std::string("expected an object holding \"") + key + "\"");
    // Asked before indexing, because operator[] on a const json object requires the key to exist.
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    const double value = j[key].get<double>();
    // Written as a negated in-range test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(value >= low && value <= high))
        throw std::invalid_argument(fmt::format("\"{}\" is {}, outside {} to {}", key, value, low, high));
    return value;
}

// The caller has to check first that the list holds an element i, as notesOf does through its size
// tests.
double numberAt(const json& list, std::size_t i, const char* what, double low, double high) {
    if (!list[i].is_number()) throw std::invalid_argument(std::string(what) + " must be a number");
    const double value = list[i].get<double>();
    if (!(value >= low && value <= high))
        throw std::invalid_argument(fmt::format("{} is {}, outside {} to {}", what, value, low, high));
    return value;
}

// Refuses misspelt keys, which would otherwise be passed over and leave their default in force
// without a word.
void onlyKeys(const json& j, std::initializer_list<std::string_view> known, const char* where) {
    if (!j.is_object()) throw std::invalid_argument(std::string(where) + " must be an object");
    if (auto key = unknownKey(j, known))
        throw std::invalid_argument("unknown key '" + *key + "' in " + where);
}

// A clip is at most this long, so nothing in it starts or lasts longer.
constexpr double kMaxSeconds = 120;
constexpr double kMaxHz = 40000;
// The samples all notes of a variant may render in all: several times what the longest
// shipped recipe needs, and well under a second of work.
constexpr std::int64_t kMaxRenderedSamples = 16'000'000;

struct Envelope {
    double attack = 0.005, decay = 0, sustain = 1, release = 0.01;

    // Gain at time t of a note lasting `length` seconds.
    double at(double t, double length) const {
        // With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and a length of 1 s, the gain is
        // 0.5 at 0.05 s, 0.75 at 0.15 s, 0.5 in the middle and 0.25 at 0.9 s.
        if (t < 0 || t >= length) return 0;
        double level;
        if (t < attack) level = t / attack;
        else if (t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
        else level = sustain;
        // The release lies inside the note's length and multiplies whatever level is reached, so a
        // note too short for its attack still fades towards 0.
        const double untilEnd = length - t;
        if (untilEnd < release) level *= untilEnd / release;
        return level;
    }
};

Envelope envelopeOf(const json& layer) {
    Envelope e;
    if (!layer.contains("envelope")) return e;
    const json& j = layer["envelope"];
    onlyKeys(j, {"attack", "decay", "sustain", "release"}, "an envelope");
    // An attack or release of 0 becomes 0.1 ms, about two samples at 22050 Hz, so the level ramps
    // instead of jumping, which would be heard as a click.
    e.attack = std::max(1e-4, number(j, "attack", e.attack, 0, kMaxSeconds));
    e.decay = std::max(0.0, number(j, "decay", e.decay, 0, kMaxSeconds));
    e.sustain = number(j, "sustain", e.sustain, 0, 1);
    e.release = std::max(1e-4, number(j, "release", e.release, 0, kMaxSeconds));
    if (e.decay == 0) e.decay = 1e-4;
    return e;
}

// A repeatable white noise source.
class Noise {
public:
    // A xorshift state of 0 would stay 0 for good, so seed 0 is replaced by 1; from any other
    // state the steps never reach 0.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the states 1 to 4294967295 to values strictly between -1 and 1.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };

Wave waveOf(const json& layer) {
    // json's value() throws its own type error when the key holds something other than text;
    // checking first gives a message that names the key.
    if (layer.contains("wave") && !layer["wave"].is_string()) throw std::invalid_argument("\"wave\" must be text");
    const std::string wave = layer.value("wave", std::string("sine"));
    if (wave == "sine") return Wave::Sine;
    if (wave == "square") return Wave::Square;
    if (wave == "saw") return Wave::Saw;
    if (wave == "triangle") return Wave::Triangle;
    if (wave == "noise") return Wave::Noise;
    throw std::invalid_argument("unknown wave \"" + wave + "\"");
}

// Phase counts whole cycles, and only its fraction matters. The triangle, for example, runs from
// -1 at 0 through 0 at 0.25 to 1 at 0.5 and back. Noise has no phase; renderLayer draws it from
// its Noise instead.
double oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Noise: return 0;
    }
    return 0;
}

// Biquad band-pass (constant peak gain), low-pass and high-pass, from the audio-EQ cookbook.
class Biquad {
public:
    static Biquad bandPass(double freq, double q, double rate) {
        // Needs a frequency above 0 and below half the rate, where the sine is positive and a0 = 1
        // + alpha stays above 1; filtersOf clamps to that range.
        const double w = 2 * kPi * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad lowPass(double freq, double rate) {
        const double w = 2 * kPi * freq / rate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
        return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad highPass(double freq, double rate) {
        const double w = 2 * kPi * freq / rate, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
        return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    // The output depends on the last two inputs and outputs, so samples must come in order and one
    // Biquad must not be shared between notes.
    double run(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The filters run one after another in the order they are added here, not in the order of the
// recipe's keys.
std::vector<Biquad> filtersOf(const json& layer, double rate) {
    std::vector<Biquad> filters;
    // Kept a little under half the rate: at 22050 Hz the limit is 10473.75 Hz, so a "lowpass" of
    // 40000 is lowered to that. With shapeOf's lowest rate of 8000 it is still 3800, above the
    // clamp's lower bound of 10.
    const double nyquist = rate / 2 * 0.95;
    if (layer.contains("highpass"))
        filters.push_back(Biquad::highPass(std::clamp(number(layer, "highpass", 0, 0, kMaxHz), 10.0, nyquist), rate));
    if (layer.contains("lowpass"))
        filters.push_back(Biquad::lowPass(std::clamp(number(layer, "lowpass", 0, 0, kMaxHz), 10.0, nyquist), rate));
    if (layer.contains("bandpass")) {
        const json& b = layer["bandpass"];
        onlyKeys(b, {"freq", "q"}, "a band-pass filter");
        filters.push_back(Biquad::bandPass(std::clamp(number(b, "freq", 1000, 0, kMaxHz), 10.0, nyquist),
                                           std::max(0.1, number(b, "q", 1, 0, 1000)), rate));
    }
    return filters;
}

// One sounding event: a layer's oscillator from `start` for `length` seconds, sweeping
// from `from` to `to` Hz.
struct Note {
    double start, length, from, to;
};

// Note 69 is 440 Hz and each 12 notes double it: 81 gives 880 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

std::vector<Note> notesOf(const json& layer, double clipLength, double secondsPerBeat) {
    std::vector<Note> notes;
    // A "notes" list takes the place of "freq", "start" and "length", which are then not read. At
    // 120 bpm a beat is 0.5 s, so [2, 1, 69] starts at 1 s, lasts 0.5 s and sounds at 440 Hz.
    if (layer.contains("notes")) {
        const double transpose = number(layer, "transpose", 0, -48, 48);
        if (!layer["notes"].is_array()) throw std::invalid_argument("\"notes\" is a list of [beat, beats, midi note]");
        const double maxBeats = kMaxSeconds / secondsPerBeat;
        for (const json& n : layer["notes"]) {
            if (!n.is_array() || n.size() != 3)
                throw std::invalid_argument("a note is [beat, beats, midi note]");
            const double hz = midiToHz(numberAt(n, 2, "a note's midi note", 0, 127) + transpose);
            notes.push_back({numberAt(n, 0, "a note's beat", 0, maxBeats) * secondsPerBeat,
                             numberAt(n, 1, "a note's beats", 0, maxBeats) * secondsPerBeat, hz, hz});
        }
        return notes;
    }
    double from = 440, to = 440;
    if (layer.contains("freq")) {
        const json& f = layer["freq"];
        if (f.is_number()) from = to = number(layer, "freq", 440, 0, kMaxHz);
        else if (f.is_array() && f.size() == 2) {
            from = numberAt(f, 0, "\"freq\"", 0, kMaxHz);
            to = numberAt(f, 1, "\"freq\"", 0, kMaxHz);
        } else {
            throw std::invalid_argument("\"freq\" is a number or [from, to]");
        }
    }
    // A floor of 1 Hz keeps the ratio to / from in renderLayer finite and above 0, even for a
    // sweep written as [0, 440].
    from = std::max(1.0, from);
    to = std::max(1.0, to);
    const double start = number(layer, "start", 0, 0, kMaxSeconds);
    // Without a "length" the note lasts to the end of the clip; a start past the end gives length
    // 0, which renders nothing.
    notes.push_back({start, number(layer, "length", std::max(0.0, clipLength - start), 0, kMaxSeconds), from, to});
    return notes;
}

void renderLayer(const json& layer, std::vector<double>& out, double rate, double secondsPerBeat, bool wrap,
                 std::uint32_t seed, std::int64_t& samplesLeft) {
    onlyKeys(layer, {"wave", "start", "length", "freq", "notes", "transpose", "envelope", "gain", "tremolo", "vibrato",
                     "highpass", "lowpass", "bandpass"},
             "a layer");
    const Wave wave = waveOf(layer);
    const Envelope envelope = envelopeOf(layer);
    const double gain = number(layer, "gain", 1, -100, 100);
    const double clipLength = static_cast<double>(out.size()) / rate;
    double tremoloRate = 0, tremoloDepth = 0, vibratoRate = 0, vibratoDepth = 0;
    if (layer.contains("tremolo")) {
        onlyKeys(layer["tremolo"], {"rate", "depth"}, "a tremolo");
        tremoloRate = number(layer["tremolo"], "rate", 0, 0, kMaxHz);
        tremoloDepth = number(layer["tremolo"], "depth", 0, 0, 1);
    }
    if (layer.contains("vibrato")) {
        onlyKeys(layer["vibrato"], {"rate", "depth"}, "a vibrato");
        vibratoRate = number(layer["vibrato"], "rate", 0, 0, kMaxHz);
        vibratoDepth = number(layer["vibrato"], "depth", 0, 0, 1);  // fraction of the pitch
    }
    // One generator serves all notes of the layer, so repeated noise notes differ from each other
    // while the layer as a whole stays repeatable.
    Noise noise(seed);
    const std::size_t total = out.size();
    for (const Note& note : notesOf(layer, clipLength, secondsPerBeat)) {
        std::vector<Biquad> filters = filtersOf(layer, rate);  // each note rings on its own
        // A note sounds within one clip length: past the end it stops, or on a loop it wraps
        // round once (more would only sum the clip onto itself).
        const auto first = static_cast<std::int64_t>(std::llround(note.start * rate));
        // Only the number of samples is capped; the envelope and the sweep below still go by the
        // note's full length.
        const auto count = std::min(static_cast<std::int64_t>(std::llround(note.length * rate)),
                                    static_cast<std::int64_t>(total));
        // The budget is shared by all layers and charged before the note is rendered, so an
        // oversized recipe stops before that note's work. At 96000 Hz a 120 s note costs
        // 11,520,000 samples: one fits, a second does not.
        samplesLeft -= count;
        if (samplesLeft < 0)
            throw std::invalid_argument(fmt::format("the notes sound for more than {} samples in all", kMaxRenderedSamples));
        double phase = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            std::int64_t at = first + i;
            // In a looping 1 s clip at 22050 Hz, a 0.2 s note at 0.9 s starts at sample 19845; its
            // last 2205 samples land on 0 to 2204, so its tail carries on over the loop point.
            if (at >= static_cast<std::int64_t>(total)) {
                if (!wrap) break;
                at %= static_cast<std::int64_t>(total);
            }
            if (at < 0) continue;
            const double t = i / rate;
            const double progress = note.length > 0 ? t / note.length : 0;
            // The sweep is even in pitch rather than in Hz: from 440 to 880 it passes about 622 Hz
            // halfway, not 660.
            double hz = note.from * std::pow(note.to / note.from, progress);
            if (vibratoRate > 0) hz *= 1 + vibratoDepth * std::sin(2 * kPi * vibratoRate * t);
            // Phase is summed step by step, because computing it as hz * t would make it jump as
            // the sweep or vibrato changes hz.
            phase += hz / rate;
            double x = wave == Wave::Noise ? noise.next() : oscillator(wave, phase);
            // Filtering comes before the envelope, so the filters' ringing fades with the note
            // instead of being cut off.
            for (Biquad& f : filters) x = f.run(x);
            double level = envelope.at(t, note.length) * gain;
            // The cosine starts at its top, so a note begins at its quietest: with depth 0.5 the
            // factor is 0.5 at t = 0 and 1 half a tremolo period later.
            if (tremoloRate > 0) level *= 1 - tremoloDepth * (0.5 + 0.5 * std::cos(2 * kPi * tremoloRate * t));
            out[static_cast<std::size_t>(at)] += x * level;
        }
    }
}

}  // namespace

// A missing or malformed list counts as 0, which makes shapeOf refuse every variant number.
std::size_t ClipSynthesizer::variantCount(const json& recipe) {
    return recipe.contains("variants") && recipe["variants"].is_array() ? recipe["variants"].size() : 0;
}

namespace {

// The parts of a variant both planning and rendering read.
struct VariantShape {
    double rate, length, secondsPerBeat;
};

VariantShape shapeOf(const json& recipe, std::size_t variant) {
    if (!recipe.is_object()) throw std::invalid_argument("a sound recipe is a JSON object");
    onlyKeys(recipe, {"sampleRate", "loop", "variants"}, "a recipe");
    const std::size_t count = ClipSynthesizer::variantCount(recipe);
    if (variant >= count)
        throw std::invalid_argument("there is no variant " + std::to_string(variant) + " (the recipe has " +
                                    std::to_string(count) + ")");
    const json& v = recipe["variants"][variant];
    onlyKeys(v, {"length", "beats", "bpm", "gain", "seed", "layers"}, "a variant");
    // A rate within 0 to 1e6 is pulled into 8000 to 96000 rather than refused: 4000 becomes 8000.
    const double rate = std::clamp(number(recipe, "sampleRate", 22050, 0, 1e6), 8000.0, 96000.0);
    if (recipe.contains("loop") && !recipe["loop"].is_boolean()) throw std::invalid_argument("\"loop\" is true or false");
    const double secondsPerBeat = 60.0 / std::max(1.0, number(v, "bpm", 120, 0, 10000));
    double length = number(v, "length", 0, 0, kMaxSeconds);
    // "beats" wins over "length": 8 beats at 120 bpm make 4 s. Its upper limit, 20000, is 120 s at
    // the fastest tempo allowed.
    if (v.contains("beats")) length = number(v, "beats", 0, 0, kMaxSeconds * 10000 / 60) * secondsPerBeat;
    // Beats need this second check: 300 at 120 bpm are within their own range but come to 150 s.
    if (!(length > 0) || length > 120) throw std::invalid_argument("\"length\" must be above 0 and at most 120 seconds");
    if (!v.contains("layers") || !v["layers"].is_array() || v["layers"].empty())
        throw std::invalid_argument("a variant needs a list of \"layers\"");
    // Keeps the mix from being empty, which the wrap in renderLayer relies on when it takes the
    // remainder by its size.
    if (std::llround(length * rate) < 1) throw std::invalid_argument("\"length\" is shorter than one sample");
    return {rate, length, secondsPerBeat};
}

}  // namespace

// The contents of the layers are not looked at here, so a bad wave or filter is only reported by
// render.
ClipSynthesizer::Plan ClipSynthesizer::plan(const json& recipe, std::size_t variant) {
    const VariantShape shape = shapeOf(recipe, variant);
    return {static_cast<int>(shape.rate), static_cast<std::size_t>(std::llround(shape.length * shape.rate))};
}

std::vector<float> ClipSynthesizer::render(const json& recipe, std::size_t variant) {
    const VariantShape shape = shapeOf(recipe, variant);
    const json& v = recipe["variants"][variant];
    const bool loop = recipe.value("loop", false);
    std::vector<double> mix(static_cast<std::size_t>(std::llround(shape.length * shape.rate)), 0.0);
    // By default variant 0 gets seed 7 and variant 1 seed 38, so variants differ in their noise;
    // the remainder keeps the default small for huge variant numbers. Each layer then takes the
    // next seed, so two noise layers do not sound alike.
    std::uint32_t seed =
        static_cast<std::uint32_t>(number(v, "seed", 7 + 31 * static_cast<double>(variant % 1000), 0, 4294967295.0));
    std::int64_t samplesLeft = kMaxRenderedSamples;
    for (const json& layer : v["layers"])
        renderLayer(layer, mix, shape.rate, shape.secondsPerBeat, loop, seed++, samplesLeft);

    // Normalise to the variant's gain so every recipe speaks at a level it chose.
    double peak = 0;
    for (double x : mix) peak = std::max(peak, std::abs(x));
    const double gain = number(v, "gain", 0.9, 0, 1);
    // A mix that peaks at 2.5 with gain 0.9 is scaled by 0.36, so layer gains only set the balance
    // between layers. A silent mix gets 0, which avoids dividing by a zero peak.
    const double scale = peak > 0 ? gain / peak : 0;
    std::vector<float> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<float>(mix[i] * scale);
    return samples;
}

// Renders on the calling thread, so it returns only when the samples are made, and recipe faults
// reach the caller as exceptions.
std::shared_ptr<const AudioClip> ClipSynthesizer::synthesize(const json& recipe, std::size_t variant, std::string name) {
    const Plan planned = plan(recipe, variant);
    return std::make_shared<AudioClip>(std::move(name), planned.sampleRate, render(recipe, variant));
}

}  // namespace platform
