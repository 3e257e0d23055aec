/*
 * Checks the simulated device by itself, with voices played straight on it and no AudioSource
 * between. Tests start voices on a shared clip of one second, move the time on with the engine,
 * and ask the device which voices still play. Voices are known by an id of slot and generation,
 * and an id that is no longer valid must do nothing.
 */
#include "platform/audio/simulated_audio_device.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class SimulatedAudioDeviceTest : public testing_support::EngineTest {
protected:
    SimulatedAudioDevice device;
    std::shared_ptr<const AudioClip> second =
        std::make_shared<AudioClip>("second", 100, std::vector<float>(100, 0.5f));  // 1 s

    VoiceId playing(VoiceParams params = {}) {
        VoiceId voice = device.createVoice();
        device.play(voice, second, params);
        return voice;
    }
};

TEST_F(SimulatedAudioDeviceTest, AVoiceStopsWhenItsClipHasPlayedOnTheUnscaledClock) {
    VoiceId voice = playing();
    EXPECT_TRUE(device.isPlaying(voice));
    engine.setTimeScale(0);  // a paused game still hears its sounds end
    engine.advance(0.9);
    EXPECT_TRUE(device.isPlaying(voice));
    // 0.9 and 0.15 make 1.05 s, just past the end of the clip.
    engine.advance(0.15);
    EXPECT_FALSE(device.isPlaying(voice));

    device.play(voice, second, {});  // playing again starts from the beginning
    EXPECT_TRUE(device.isPlaying(voice));
}

TEST_F(SimulatedAudioDeviceTest, LoopingPitchPauseAndStop) {
    VoiceParams loop;
    loop.loop = true;
    VoiceParams fast;
    fast.pitch = 2;
    VoiceId looping = playing(loop), quick = playing(fast), paused = playing(), stopped = playing();
    device.pause(paused);
    device.stop(stopped);
    EXPECT_FALSE(device.isPlaying(paused));
    EXPECT_FALSE(device.isPlaying(stopped));

    engine.advance(0.55);
    EXPECT_FALSE(device.isPlaying(quick));  // twice as fast, so over in half a second
    // This voice was paused before any time passed, so the 0.55 s so far do not count. After the
    // next 0.6 s it has 0.4 s left, although 1.15 s have gone by.
    device.unpause(paused);
    engine.advance(0.6);
    EXPECT_TRUE(device.isPlaying(paused));  // 0.6 s played of its second
    EXPECT_TRUE(device.isPlaying(looping));
    engine.advance(3);
    EXPECT_TRUE(device.isPlaying(looping));
    EXPECT_FALSE(device.isPlaying(paused));
}

TEST_F(SimulatedAudioDeviceTest, VoicesAreReusedAndUnknownOnesAreIgnored) {
    VoiceId a = device.createVoice(), b = device.createVoice();
    EXPECT_NE(a, b);
    EXPECT_EQ(device.voiceCount(), 2u);
    device.destroyVoice(a);
    EXPECT_EQ(device.voiceCount(), 1u);
    // The slot is reused under a new generation, so the destroyed voice's id stays dead.
    const VoiceId again = device.createVoice();
    EXPECT_EQ(again.slot, a.slot);
    EXPECT_FALSE(again == a);
    // An id of zero, a slot that was not handed out, and a destroyed voice whose slot is in use
    // again. The last one matters most: playing on it must not reach the new voice in that slot,
    // which is why that voice is checked for having no clip afterwards.
    for (VoiceId unknown : {VoiceId{0}, VoiceId{99}, a}) {
        device.play(unknown, second, {});
        device.pause(unknown);
        device.stop(unknown);
        EXPECT_FALSE(device.isPlaying(unknown));
        EXPECT_EQ(device.params(unknown), nullptr);
    }
    EXPECT_EQ(device.clip(again), nullptr);
}

}  // namespace
}  // namespace platform
