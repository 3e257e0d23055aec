/*
 * Checks how an AudioSource takes its fields from a scene file and passes its state on to a voice
 * of the audio device. The fixture puts a simulated device in the AudioDevice slot for the length
 * of a test, so the values that reached the device can be read back. Some tests go through a scene
 * written by load(), the others build their objects directly. Sounds end as engine frames pass, so
 * a test has to advance the engine before it asks whether a clip is over.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/simulated_audio_device.h"
#include "platform/base/run_service.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // The two variants differ in length, 0.5 s and 2.0 s, so a test can tell from the length alone
    // which one a reference picked.
    AudioSourceTest() {
        writeContent("sounds/beep.json", R"({"variants": [
            {"length": 0.5, "layers": [{"wave": "sine", "freq": 880}]},
            {"length": 2.0, "layers": [{"wave": "square", "freq": 220}]}]})");
    }

    // The fields are pasted in as raw JSON, so the argument must be a whole object with its
    // braces. A scene that fails to load comes back as null.
    Scene* load(const std::string& sourceFields) {
        writeContent("scenes/farm.json", R"({"objects": [{"name": "Radio", "components": [
            {"type": "AudioSource", "fields": )" + sourceFields + "}]}]}");
        return engine.scenes().loadSceneNow("scenes/farm.json");
    }

    // This test's device, put back to what was there when the test ends.
    ServiceOverride<AudioDevice> deviceOverride{std::make_unique<SimulatedAudioDevice>()};
    // Declared after deviceOverride because members are initialised in that order. The override
    // owns the device, this is only a typed view of it.
    SimulatedAudioDevice* device = static_cast<SimulatedAudioDevice*>(deviceOverride.get());
};

TEST_F(AudioSourceTest, ValuesFromAFileAreKeptInRangeAndNotANumberChangesNothing) {
    struct Case {
        const char* fields;
        float volume, spatialBlend, minDistance;
    };
    // Volume and blend are held to 0 to 1, so 1.5 becomes 1 and -1 becomes 0. The distance has a
    // floor instead: both -3 and 0 end as 0.01.
    for (const Case& c : {Case{R"({"volume": 0.5, "spatialBlend": 0.25, "minDistance": 3})", 0.5f, 0.25f, 3.0f},
                          Case{R"({"volume": 1.5, "spatialBlend": 2, "minDistance": -3})", 1.0f, 1.0f, 0.01f},
                          Case{R"({"volume": -1, "spatialBlend": -0.5, "minDistance": 0})", 0.0f, 0.0f, 0.01f}}) {
        ASSERT_NE(load(c.fields), nullptr) << c.fields;
        auto* source = engine.scenes().activeScene()->find("Radio")->getComponent<AudioSource>();
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << c.fields;
        EXPECT_FLOAT_EQ(source->spatialBlend(), c.spatialBlend) << c.fields;
        EXPECT_FLOAT_EQ(source->minDistance(), c.minDistance) << c.fields;
    }

    // This is the source of the last case, which left volume and blend at 0. No case set a pitch,
    // so NaN must leave it at its default of 1.
    auto* source = engine.scenes().activeScene()->find("Radio")->getComponent<AudioSource>();
    source->setVolume(std::nanf(""));
    source->setPitch(std::nanf(""));
    source->setSpatialBlend(std::nanf(""));
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_TRUE(Log::contains("cannot take a volume of NaN"));
}

TEST_F(AudioSourceTest, ASceneNamesItsClipByRecipeAndVariantAndPlaysOnAwake) {
    ASSERT_NE(load(R"({"clip": "sounds/beep.json#1", "loop": true, "volume": 0.5, "pitch": 1.25})"), nullptr);
    auto* source = engine.find("Radio")->getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip());
    // Variants count from zero: "#1" is the second one, 2.0 s long.
    EXPECT_DOUBLE_EQ(source->clip()->length(), 2.0);
    EXPECT_EQ(source->clip(), ClipLibrary::load(engine.content(), "sounds/beep.json#1"));  // made once
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(device->params(source->voice())->gain, 0.5f);
    EXPECT_FLOAT_EQ(device->params(source->voice())->pitch, 1.25f);

    source->setMute(true);
    EXPECT_FLOAT_EQ(device->params(source->voice())->gain, 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted, not stopped

    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ABadClipReferenceIsALoadErrorNamingTheScene) {
    struct Case {
        const char* fields;
        const char* says;
    };
    // The recipe has variants 0 and 1, so "#2" is the first number past the end.
    const Case cases[] = {
        {R"({"clip": "sounds/beep.json#2"})", "there is no variant 2"},
        {R"({"clip": "sounds/beep.json#x"})", "is not a variant number"},
        {R"({"clip": "sounds/none.json"})", "sounds/none.json"},
        {R"({"clip": 3})", "expected a sound recipe path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Cleared for each case, so that the last line of the log belongs to this load and not to
        // an earlier one.
        Log::clear();
        EXPECT_EQ(load(c.fields), nullptr);
        ASSERT_FALSE(Log::lines().empty());
        const std::string error = Log::lines().back().text;
        EXPECT_NE(error.find("scenes/farm.json at /objects/0/components/0/fields/clip"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(AudioSourceTest, PlayPauseAndTheEndOfTheClip) {
    auto& source = engine.createObject("Bell").addComponent<AudioSource>();
    source.play();  // no clip: nothing to play
    EXPECT_FALSE(source.isPlaying());
    source.setClip(ClipLibrary::load(engine.content(), "sounds/beep.json"));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    source.pause();
    // The pause lasts longer than the 0.5 s clip. If paused time counted as played, the voice
    // would be over and unpause would have nothing to resume.
    engine.advance(1);
    EXPECT_FALSE(source.isPlaying());
    source.unpause();
    EXPECT_TRUE(source.isPlaying());
    engine.advance(0.55);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheListenerFollowsTheMainCamera) {
    EXPECT_FALSE(AudioListener::update(engine));
    GameObject& eye = engine.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.addComponent<Camera>();
    eye.transform().setPosition({3, 2, -8});
    // Called once only: the second move of the camera below is picked up by running a frame,
    // without another call.
    AudioListener::followMainCamera(engine);
    engine.runFrames(1);
    EXPECT_EQ(device->listenerPosition(), Vec3(3, 2, -8));
    eye.transform().setPosition({0, 1, 0});
    engine.runFrames(1);
    EXPECT_EQ(device->listenerPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace platform
