// The game's own sounds, made from the recipes in content/sounds/: every name the game
// plays has one, each is heard, and each keeps the character of what it stands for.

#include "platform/audio/clip_library.h"
#include "platform/audio/clip_synthesizer.h"
#include "platform/content/content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// The variant count is compared for equality, so adding a variant to a recipe means changing its
// row as well.
struct Recipe {
    const char* soundName;
    const char* path;
    std::size_t variants;
};

// Written by hand: a new sound is covered by these tests only once it has a row here.
const Recipe kRecipes[] = {
    {"GameComplete", "sounds/gamecomplete.json", 1}, {"GameOver", "sounds/gameover.json", 1},
    {"Button", "sounds/button.json", 1},             {"Buy", "sounds/buy.json", 1},
    {"CAT", "sounds/cat.json", 1},                   {"Popup", "sounds/popup.json", 1},
    {"Duck", "sounds/duck.json", 1},                 {"Conffeti", "sounds/conffeti.json", 1},
    {"Duck1", "sounds/duck1.json", 1},               {"Duck2", "sounds/duck2.json", 1},
    {"Duck3", "sounds/duck3.json", 1},               {"Crate", "sounds/crate.json", 2},
    {"DoorOpen", "sounds/dooropen.json", 1},         {"DoorClose", "sounds/doorclose.json", 1},
    {"MainDoorO", "sounds/maindooro.json", 1},       {"MainDoorC", "sounds/maindoorc.json", 1},
    {"CrateDoorO", "sounds/cratedooro.json", 1},     {"CrateDoorC", "sounds/cratedoorc.json", 1},
    {"GunFire", "sounds/gunfire.json", 2},           {"Bull", "sounds/bull.json", 1},
    {"Cow", "sounds/cow.json", 2},                   {"Goats", "sounds/goats.json", 2},
    {"Horse", "sounds/horse.json", 1},               {"Music", "sounds/music.json", 1},
};

// Root mean square, a measure of loudness over the whole clip. No samples give 0, which fails the
// lower bounds it is compared with.
double rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// Sign changes per second over the loud part: low for moos and thuds, high for hiss.
double crossingsPerSecond(const AudioClip& clip) {
    const auto& s = clip.samples();
    // A pair of samples is left out when both are below this, so silence and faint tails neither
    // add crossings nor thin out the rate.
    const float floor = 0.05f;
    std::size_t crossings = 0, loud = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (std::abs(s[i]) < floor && std::abs(s[i - 1]) < floor) continue;
        ++loud;
        // Zero counts as positive, so a wave that passes through exactly 0 on its way is counted
        // once, not twice.
        if ((s[i] >= 0) != (s[i - 1] >= 0)) ++crossings;
    }
    // A pure tone gives about twice its frequency: 440 crossings over 22050 loud samples at 44100
    // per second make 880, for a tone of 440 Hz. A clip that is never loud gives 0 and avoids a
    // division by zero.
    return loud ? double(crossings) * clip.sampleRate() / loud : 0;
}

class SoundRecipesTest : public ::testing::Test {
protected:
    // A clip with its samples made (a load hands it out before they are).
    std::shared_ptr<const AudioClip> clip(const std::string& reference) {
        auto c = ClipLibrary::load(content, reference);
        ClipLibrary::waitUntilMade();
        return c;
    }
    Content content{MOONFANG_TEST_CONTENT_DIR};
};

TEST_F(SoundRecipesTest, EverySoundOfTheGameHasAudibleVariants) {
    for (const Recipe& r : kRecipes) {
        SCOPED_TRACE(r.soundName);
        const nlohmann::json recipe = content.readJson(r.path);
        // Stops the test on a mismatch, since the loop below would otherwise ask for variants the
        // recipe lacks.
        ASSERT_EQ(ClipSynthesizer::variantCount(recipe), r.variants);
        std::vector<std::shared_ptr<const AudioClip>> variants;
        for (std::size_t v = 0; v < r.variants; ++v) {
            auto c = clip(std::string(r.path) + "#" + std::to_string(v));
            ASSERT_TRUE(c);
            EXPECT_GT(c->length(), 0.05);
            EXPECT_LT(c->length(), std::string(r.soundName) == "Music" ? 60.0 : 5.0);
            EXPECT_GT(rms(c->samples()), 0.03);
            // The comparison is by size without the sign, so the element found may be negative,
            // hence the outer abs.
            const float peak = std::abs(*std::max_element(c->samples().begin(), c->samples().end(),
                                                          [](float a, float b) { return std::abs(a) < std::abs(b); }));
            EXPECT_LE(peak, 1.0f);
            EXPECT_GT(peak, 0.5f);
            // Compares the samples, not the pointers: two variants that sound exactly alike would
            // be no variation.
            for (const auto& earlier : variants) EXPECT_NE(earlier->samples(), c->samples());
            variants.push_back(c);
        }
        // Here the pointers are compared. The reference without a number and the one with "#0"
        // must give the very same clip, not just an equal one.
        EXPECT_EQ(clip(r.path), variants.front());  // no "#" is the first variant
    }
}

TEST_F(SoundRecipesTest, EachSoundKeepsTheCharacterOfWhatItIs) {
    const double cow = crossingsPerSecond(*clip("sounds/cow.json"));
    const double bull = crossingsPerSecond(*clip("sounds/bull.json"));
    const double duck = crossingsPerSecond(*clip("sounds/duck.json"));
    const double shot = crossingsPerSecond(*clip("sounds/gunfire.json"));
    const double thud = crossingsPerSecond(*clip("sounds/doorclose.json"));
    // Low moos and bellows, a nasal quack above them, a shot that hisses like noise.
    EXPECT_LT(cow, 800);
    // By the measure above, 800 crossings are roughly a tone of 400 Hz, and the 3000 asked of the
    // shot roughly 1500 Hz.
    EXPECT_LT(bull, 800);
    // A bound relative to the cow: if she measures 400, the duck must be above 600. Changing the
    // cow's recipe can therefore fail the duck.
    EXPECT_GT(duck, 1.5 * cow);
    EXPECT_GT(shot, 3000);
    EXPECT_LT(thud, 600);
    // Short effects are short; the main door is the slow one.
    EXPECT_LT(clip("sounds/button.json")->length(), 0.2);
    EXPECT_GT(clip("sounds/maindooro.json")->length(), clip("sounds/dooropen.json")->length());
}

TEST_F(SoundRecipesTest, TheMusicLoopsWithoutAClick) {
    auto music = clip("sounds/music.json");
    const auto& s = music->samples();
    ASSERT_GT(s.size(), 1000u);
    // A missing key reads as false, so the recipe has to say outright that it loops.
    EXPECT_TRUE(content.readJson("sounds/music.json").value("loop", false));
    // The jump from the last sample back to the first is no bigger than the music's own steps.
    double largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, double(std::abs(s[i] - s[i - 1])));
    // The bound is half the largest step: where neighbouring samples differ by 0.2 at most, the
    // seam may jump by 0.1.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 0.5);
    // Sound reaches the seam from both sides: it does not fade out and in again.
    const std::vector<float> head(s.begin(), s.begin() + 2205), tail(s.end() - 2205, s.end());
    EXPECT_GT(rms(head), 0.02);
    EXPECT_GT(rms(tail), 0.02);
}

TEST_F(SoundRecipesTest, AFaultyRecipeSaysWhatIsWrong) {
    struct Case {
        const char* recipe;
        std::size_t variant;
        const char* says;
    };
    // Each text is a part of the expected message, so a change of wording in the synthesizer needs
    // the same change here. Numbers appear as the message prints them: 1e7 as 10000000, 1e300 as
    // 1e+300. An empty layer {} serves as filler where the fault lies elsewhere. In the last case
    // a beat is one second at 60 bpm, so one note is 120 s at 96000 samples per second, or
    // 11520000 samples, and two notes already pass the limit of 16000000.
    const Case cases[] = {
        {R"({"variants": [{"length": 1, "layers": [{"wave": "kazoo"}]}]})", 0, "unknown wave \"kazoo\""},
        {R"({"variants": [{"length": 1, "layers": [{"wave": "sine"}]}]})", 1, "there is no variant 1 (the recipe has 1)"},
        {R"({"variants": [{"length": 0, "layers": [{"wave": "sine"}]}]})", 0, "\"length\" must be above 0"},
        {R"({"variants": [{"length": 1, "layers": []}]})", 0, "a variant needs a list of \"layers\""},
        {R"({"variants": [{"length": 1, "layers": [{"freq": "high"}]}]})", 0, "\"freq\" is a number or [from, to]"},
        {R"({"variants": [{"length": 1, "layers": [{"notes": [[0, 1]]}]}]})", 0, "a note is [beat, beats, midi note]"},
        {R"([1, 2])", 0, "a sound recipe is a JSON object"},
        {R"({"variants": [{"length": 1, "layers": [{"notes": [[0, 1e7, 60]]}]}]})", 0, "a note's beats is 10000000, outside 0 to 240"},
        {R"({"variants": [{"length": 1, "layers": [{"start": -1e9}]}]})", 0, "\"start\" is -1000000000, outside 0 to 120"},
        {R"({"variants": [{"length": 1, "layers": [{"length": 1e300}]}]})", 0, "\"length\" is 1e+300, outside 0 to 120"},
        {R"({"variants": [{"length": 1, "seed": -1, "layers": [{}]}]})", 0, "\"seed\" is -1, outside 0 to"},
        {R"({"variants": [{"length": 1, "layers": [{"notes": [[0, 1, "C4"]]}]}]})", 0, "a note's midi note must be a number"},
        {R"({"variants": [{"length": 1, "layers": [{"wav": "sine"}]}]})", 0, "unknown key 'wav' in a layer"},
        {R"({"variants": [{"length": 1, "layers": [{"envelope": {"atack": 1}}]}]})", 0, "unknown key 'atack' in an envelope"},
        {R"({"loop": "yes", "variants": [{"length": 1, "layers": [{}]}]})", 0, "\"loop\" is true or false"},
        {R"({"varaints": []})", 0, "unknown key 'varaints' in a recipe"},
        {R"({"variants": [{"length": 1, "layers": [1]}]})", 0, "a layer must be an object"},
        {R"({"variants": [{"length": 1e-9, "layers": [{}]}]})", 0, "shorter than one sample"},
        // A looping clip whose notes would sound for ever: 200 notes each as long as the clip.
        {R"({"loop": true, "sampleRate": 96000, "variants": [{"length": 120, "bpm": 60, "layers": [{"notes": [)"
         R"([0,120,60],[0,120,60],[0,120,60],[0,120,60],[0,120,60],[0,120,60],[0,120,60],[0,120,60],[0,120,60],[0,120,60]]}]}]})",
         0, "the notes sound for more than 16000000 samples in all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        try {
            // The parse has to succeed for a case to mean anything. Its own error is not an
            // invalid_argument, so a typing slip in a recipe's JSON escapes the catch below and
            // fails the test.
            ClipSynthesizer::synthesize(nlohmann::json::parse(c.recipe), c.variant, "faulty");
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "the recipe was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform
