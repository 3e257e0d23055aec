/*
 * Plays sounds through the GlobalAudioPlayer facade and checks what reaches the AudioManager, the
 * audio device, the journal and the log. The facade is static and works on the latest manager to
 * wake, so a test builds one before it expects a sound. Effects take a slot of the manager's pool,
 * music has a source of its own, and positional sounds get a temporary child of the object they
 * play at. Settings, journal and log are static too, so tests that loop over cases clear or set
 * what they read for each case.
 */
#include "audio_test_scene.h"

#include "core/time_to_live.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <array>

namespace game::testing {
namespace {

using platform::Journal;
using platform::Log;

class AudioManagerTest : public AudioSceneTest {
protected:
    // The lengths matter: half a second against two lets a test advance past the end of the duck
    // while GameOver is still playing.
    std::shared_ptr<const platform::AudioClip> duck = clip("duck", 0.5);
    std::shared_ptr<const platform::AudioClip> gameOver = clip("gameover", 2.0);

    // The order of the sounds is relied on: tests reach the Duck as sounds[0] and the Music as
    // sounds[3]. Empty has no clips, for the warning, and Music has two, so that a test can tell
    // which variant was taken. Each call makes one more manager, which becomes the current one.
    AudioManager& standardManager(int poolSize = 30) {
        return makeManager({sound("Duck", {duck}), sound("GameOver", {gameOver}), sound("Empty", {}),
                            sound("Music", {clip("music", 4.0), clip("other", 4.0)})},
                           poolSize);
    }

    // Reads what the device holds for the source's voice, not the source's own settings. A missing
    // voice fails the EXPECT but lets the test go on with default values; these are static so that
    // the returned reference outlives the call.
    const platform::VoiceParams& paramsOf(const platform::AudioSource& source) {
        const platform::VoiceParams* p = device->params(source.voice());
        EXPECT_NE(p, nullptr);
        static platform::VoiceParams none;
        return p ? *p : none;
    }

    // Counts the pool alone. Music and positional sounds play on other sources, so a result of 0
    // says nothing about them.
    int playingSlots(const AudioManager& manager) {
        int n = 0;
        for (const auto& s : manager.source) n += s->isPlaying() ? 1 : 0;
        return n;
    }
};

TEST_F(AudioManagerTest, WakingMakesThePoolAsChildrenAndBecomesTheCurrentManager) {
    AudioManager& manager = standardManager(30);
    EXPECT_EQ(AudioManager::Instance.get(), &manager);
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer.get(), &manager);
    // Fatal, as are the checks on the children, because the lines below index up to 29.
    ASSERT_EQ(manager.source.size(), 30u);
    const auto& children = manager.gameObject().children();
    ASSERT_EQ(children.size(), 30u);
    EXPECT_EQ(children[0]->name(), "AudioSource 0");
    EXPECT_EQ(children[7]->name(), "AudioSource 7");
    EXPECT_EQ(children[29]->name(), "AudioSource 29");
    // Slot i sits on child i, so an index into the pool also gives the name of its object.
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(&manager.source[i]->gameObject(), children[i].get());
        EXPECT_FALSE(manager.source[i]->isPlaying());
    }

    AudioManager& small = standardManager(4);
    EXPECT_EQ(small.source.size(), 4u);
    EXPECT_EQ(AudioManager::Instance.get(), &small);  // the latest to wake takes over
}

TEST_F(AudioManagerTest, PlaySetsTheFirstFreeSlotAndJournalsTheSound) {
    AudioManager& manager = standardManager();
    // Changed after the manager has woken and made its pool: Play has to take volume and pitch
    // from the sound at the time of the call.
    manager.sounds[0].volume = 0.6f;
    manager.sounds[0].pitch = 1.5f;

    GlobalAudioPlayer::Play("Duck");
    EXPECT_EQ(manager.index, 0);
    const platform::AudioSource& slot = *manager.source[0];
    EXPECT_TRUE(slot.isPlaying());
    EXPECT_EQ(slot.clip(), duck);
    EXPECT_FLOAT_EQ(paramsOf(slot).gain, 0.6f);
    EXPECT_FLOAT_EQ(paramsOf(slot).pitch, 1.5f);
    EXPECT_FALSE(paramsOf(slot).loop);
    EXPECT_FLOAT_EQ(paramsOf(slot).spatialBlend, 0.0f);
    EXPECT_EQ(Journal::count("sound Duck"), 1u);

    // No time has passed, so the duck still holds slot 0 and the search goes on to slot 1.
    GlobalAudioPlayer::Play("GameOver");
    EXPECT_EQ(manager.index, 1);
    EXPECT_EQ(manager.source[1]->clip(), gameOver);

    // The duck has finished (0.5 s at pitch 1.5); its slot is the first free one again.
    engine.advance(0.5);
    // At pitch 1.5 the half second of clip lasts 0.5 / 1.5, about 0.33 s, so the step of 0.5 s
    // covers it, but not the 2 s of GameOver.
    EXPECT_FALSE(manager.source[0]->isPlaying());
    EXPECT_TRUE(manager.source[1]->isPlaying());
    EXPECT_EQ(manager.IndexAudioSource(), 0);
}

TEST_F(AudioManagerTest, WithEverySlotBusyTheSoundCutsOffSlotZero) {
    AudioManager& manager = standardManager(30);
    // Time stands still in this loop, so no slot is freed and the plays fill slots 0 to 29 in
    // order.
    for (int i = 0; i < 30; ++i) GlobalAudioPlayer::Play("GameOver");
    EXPECT_EQ(playingSlots(manager), 30);
    EXPECT_EQ(manager.index, 29);

    GlobalAudioPlayer::Play("Duck");
    // With no free slot the choice falls back to index 0, whose GameOver gives way to the duck;
    // the other slots are left alone.
    EXPECT_EQ(manager.index, 0);
    EXPECT_EQ(manager.source[0]->clip(), duck);
    EXPECT_EQ(manager.source[1]->clip(), gameOver);
    // Slot 0 now plays the short duck and ends before the others.
    engine.advance(0.6);
    EXPECT_FALSE(manager.source[0]->isPlaying());
    // The other 29 clips are only 0.6 s into their 2 s.
    EXPECT_EQ(playingSlots(manager), 29);
}

TEST_F(AudioManagerTest, TheSoundSettingGatesEffectsOnlyWhereTheGameOrTheMenuRuns) {
    struct Case {
        const char* scene;  // which manager stands in the scene
        bool soundOn;
        bool heard;
    };
    // The setting counts only when a game or menu manager stands in the scene. That is why the
    // last row, with neither, is heard although the sound is off.
    const Case cases[] = {
        {"gameplay", false, false}, {"gameplay", true, true}, {"menu", false, false},
        {"menu", true, true},       {"neither", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.soundOn ? " sound on" : " sound off"));
        // Cleared for each row, so that the count of 0 or 1 below belongs to this row's Play
        // alone.
        Journal::clear();
        Util::sound = c.soundOn;
        platform::GameObject* standIn = nullptr;
        if (std::string(c.scene) == "gameplay") standIn = &addToScene<GameplayStandIn>("GameManager");
        if (std::string(c.scene) == "menu") standIn = &addToScene<MenuStandIn>("Menu");
        AudioManager& manager = standardManager(4);

        GlobalAudioPlayer::Play("GameOver");
        EXPECT_EQ(manager.source[0]->isPlaying(), c.heard);
        EXPECT_EQ(Journal::count("sound GameOver"), c.heard ? 1u : 0u);

        if (standIn) engine.destroy(*standIn);
        engine.destroy(manager.gameObject());
        engine.runFrames(1);
    }
}

TEST_F(AudioManagerTest, SoundOffInTheGameplaySceneLeavesTheMusicToItsOwnSetting) {
    addToScene<GameplayStandIn>("GameManager");
    AudioManager& manager = standardManager();
    Util::sound = false;
    // Music goes to manager.music, outside the pool, and does not look at Util::sound. The effect
    // after it is held back by that setting, so the pool stays empty while the music plays
    // unmuted.
    GlobalAudioPlayer::PlayMusic("Music");
    GlobalAudioPlayer::Play("GameOver");
    EXPECT_EQ(playingSlots(manager), 0);
    ASSERT_TRUE(manager.music);
    EXPECT_TRUE(manager.music->isPlaying());
    EXPECT_FALSE(manager.music->mute());
}

TEST_F(AudioManagerTest, MusicStartsMutedWhenOffAndIsHeardAsSoonAsTheSettingTurnsOn) {
    AudioManager& manager = standardManager();
    store->setString("Music", "Off");
    GlobalAudioPlayer::PlayMusic("Music");

    ASSERT_TRUE(manager.music);
    const platform::AudioSource& music = *manager.music;
    EXPECT_EQ(music.gameObject().name(), "Music");
    EXPECT_EQ(music.clip(), manager.sounds[3].clip[0]);  // always the first variant
    EXPECT_TRUE(music.loop());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.mute());
    // Muting shows at the device as a gain of 0 while the source keeps playing, so turning the
    // setting on later needs no restart.
    EXPECT_FLOAT_EQ(paramsOf(music).gain, 0.0f);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"music Music", "music mute"}));

    // The menu's music toggle switched on writes its negation, which stores "On"; the write
    // reaches the manager at once.
    Util::music = false;
    ASSERT_TRUE(Util::music);
    EXPECT_FALSE(music.mute());
    EXPECT_FLOAT_EQ(paramsOf(music).gain, 1.0f);
    EXPECT_EQ(Journal::lines().back(), "music unmute");

    Util::music = true;  // the toggle switched off
    EXPECT_TRUE(music.mute());
    // The loop outlives its clip.
    engine.advance(9);
    // Playing and being heard are separate: the source is muted here, yet after 9 s it is in the
    // third round of its 4 s clip.
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioManagerTest, UnknownNamesAndEmptySoundsWarnAndPlayNothing) {
    AudioManager& manager = standardManager();
    // The function pointer lets one loop cover both Play and PlayMusic, which word the warning for
    // an unknown name differently.
    struct Case {
        void (*call)(std::string_view);
        const char* name;
        const char* warning;
    };
    // The texts are compared whole, so the two spaces before an unknown name are part of what is
    // expected.
    const Case cases[] = {
        {&GlobalAudioPlayer::Play, "Quack", "Sound  Quack not found"},
        {&GlobalAudioPlayer::Play, "Empty", "Sound Empty has no clips"},
        {&GlobalAudioPlayer::PlayMusic, "Silence", "Name  Silence not found"},
        {&GlobalAudioPlayer::PlayMusic, "Empty", "Sound Empty has no clips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and journal are emptied for each row, so the single warning is this row's own and an
        // empty journal shows that neither an effect nor music was started.
        Log::clear();
        Journal::clear();
        c.call(c.name);
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(Log::lines()[0].level, platform::LogLevel::Warning);
        EXPECT_EQ(Log::lines()[0].text, c.warning);
        EXPECT_EQ(playingSlots(manager), 0);
        EXPECT_TRUE(Journal::lines().empty());
    }
}

TEST_F(AudioManagerTest, AnEmptyNameThroughTheFacade) {
    AudioManager& manager = standardManager();
    GlobalAudioPlayer::Play("");
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(playingSlots(manager), 0);

    // Music still makes its object before looking the name up.
    GlobalAudioPlayer::PlayMusic("");
    ASSERT_TRUE(manager.music);
    EXPECT_EQ(manager.music->gameObject().name(), "Music");
    EXPECT_FALSE(manager.music->isPlaying());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].text, "Name   not found");
}

TEST_F(AudioManagerTest, WithNoManagerAliveTheFacadeWarnsAndDoesNothing) {
    AudioManager& manager = standardManager();
    engine.destroy(manager.gameObject());  // a manager of an unloaded scene counts as unset
    engine.runFrames(1);
    // Emptied after the manager is gone, so the two lines counted below come from the facade calls
    // alone.
    Log::clear();

    GlobalAudioPlayer::Play("Duck");
    GlobalAudioPlayer::PlayMusic("Music");
    ASSERT_EQ(Log::lines().size(), 2u);
    EXPECT_EQ(Log::lines()[0].text, "GlobalAudioPlayer: no AudioManager is alive; Play(\"Duck\") is skipped");
    EXPECT_EQ(Log::lines()[1].text, "GlobalAudioPlayer: no AudioManager is alive; PlayMusic(\"Music\") is skipped");
    EXPECT_TRUE(Journal::lines().empty());
    // The manager's PlayMusic makes its object before it looks up the name, so the absence of one
    // shows that the facade stopped before reaching a manager.
    EXPECT_EQ(engine.find("Music"), nullptr);
}

TEST_F(AudioManagerTest, ClipsArePickedByARandomNumberBelowAThousandModTheirCount) {
    const std::array<std::shared_ptr<const platform::AudioClip>, 3> clips{clip("a", 0.1), clip("b", 0.1),
                                                                          clip("c", 0.1)};
    // Two slots are enough for a thousand plays. As no time passes, the third and later plays all
    // fall back to slot 0, and the loop reads the slot through manager.index.
    AudioManager& manager = makeManager({sound("Duck", {clips[0], clips[1], clips[2]})}, 2);
    // The twin has the same seed and so repeats the global generator's draws. They stay in step
    // only while each Play draws exactly one number from the same range and nothing else draws in
    // between. Seeding after the manager is made keeps any draw during its setup from shifting the
    // sequence.
    platform::Random::global().reseed(2024);
    platform::Random twin(2024);

    std::array<int, 3> picked{}, expected{};
    for (int i = 0; i < 1000; ++i) {
        const int draw = twin.range(0, 1000);
        ++expected[static_cast<std::size_t>(draw % 3)];
        manager.Play("Duck");
        // For example, a draw of 500 gives 500 % 3 = 2, the third clip.
        ASSERT_EQ(manager.rand, draw % 3);
        ASSERT_EQ(manager.source[static_cast<std::size_t>(manager.index)]->clip(), clips[static_cast<std::size_t>(draw % 3)]);
        ++picked[static_cast<std::size_t>(manager.rand)];
    }
    EXPECT_EQ(picked, expected);

    // Over the thousand possible draws the first variant has one chance more.
    std::array<int, 3> chances{};
    // The draws 0 to 998 split evenly, 333 for each variant, and the last one, 999, leaves
    // remainder 0. So the first variant gets 334.
    for (int draw = 0; draw < 1000; ++draw) ++chances[static_cast<std::size_t>(draw % 3)];
    EXPECT_EQ(chances, (std::array<int, 3>{334, 333, 333}));
}

TEST_F(AudioManagerTest, PositionalSoundsPlayFromATemporaryChildAndAreRemovedAfterTheirClip) {
    AudioManager& manager = makeManager({sound("Duck", {duck}), sound("Horn", {clip("horn", 1.0)}, true)}, 3);
    manager.sounds[0].volume = 0.8f;
    platform::GameObject& pond = engine.createObject("Pond");
    pond.transform().setPosition({4, 0, -2});

    GlobalAudioPlayer::PlaySoundAtPosition("Duck", pond.transform());
    ASSERT_EQ(pond.children().size(), 1u);
    platform::GameObject& quack = *pond.children()[0];
    EXPECT_EQ(quack.name(), "Duck");
    EXPECT_EQ(quack.transform().position(), platform::Vec3(4, 0, -2));
    auto* audio = quack.getComponent<platform::AudioSource>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_FLOAT_EQ(paramsOf(*audio).spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(paramsOf(*audio).minDistance, 4.0f);
    EXPECT_FLOAT_EQ(paramsOf(*audio).gain, 0.8f);
    EXPECT_EQ(paramsOf(*audio).position, platform::Vec3(4, 0, -2));
    ASSERT_NE(quack.getComponent<TimeToLive>(), nullptr);
    // The life is taken from the clip's length, 0.5 s for the duck, so that the child goes when
    // its sound has ended.
    EXPECT_FLOAT_EQ(quack.getComponent<TimeToLive>()->LifeTime, 0.5f);
    EXPECT_EQ(playingSlots(manager), 0);  // the pool is not used
    EXPECT_EQ(Journal::count("sound3d Duck"), 1u);

    // A looping positional sound stays until its parent goes.
    GlobalAudioPlayer::PlaySoundAtPosition("Horn", pond.transform());
    // A loop has no end to count down to, so the Horn gets no TimeToLive.
    EXPECT_EQ(pond.children()[1]->getComponent<TimeToLive>(), nullptr);

    // It follows its parent as it moves.
    pond.transform().setPosition({0, 0, 10});
    engine.runFrames(1);
    EXPECT_EQ(paramsOf(*audio).position, platform::Vec3(0, 0, 10));

    // Together with the frame already run, 0.45 s must still fall short of the duck's 0.5 s life.
    // The 0.1 s that follow bring the total to at least 0.55 s and pass it.
    engine.advance(0.45);
    EXPECT_EQ(pond.children().size(), 2u);
    // From here on quack and audio belong to a removed object, so the checks go through the pond's
    // children, where the Horn has moved from index 1 to 0.
    engine.advance(0.1);
    ASSERT_EQ(pond.children().size(), 1u);
    EXPECT_EQ(pond.children()[0]->name(), "Horn");
}

TEST_F(AudioManagerTest, PositionalSoundsObeyTheSoundSettingEverywhere) {
    AudioManager& manager = standardManager(3);
    (void)manager;
    platform::GameObject& pond = engine.createObject("Pond");
    Util::sound = false;
    GlobalAudioPlayer::PlaySoundAtPosition("Duck", pond.transform());
    EXPECT_TRUE(pond.children().empty());
    GlobalAudioPlayer::PlaySoundAtPosition("", pond.transform());
    Util::sound = true;
    GlobalAudioPlayer::PlaySoundAtPosition("", pond.transform());
    EXPECT_TRUE(pond.children().empty());
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(AudioManagerTest, TimeToLiveCountsGameTime) {
    platform::GameObject& spark = engine.createObject("Spark");
    spark.addComponent<TimeToLive>().LifeTime = 1.0f;
    // At time scale 0 the two seconds add no game time, so a life of 1 s is not used up at all.
    engine.setTimeScale(0);
    engine.advance(2);
    EXPECT_NE(engine.find("Spark"), nullptr);
    engine.setTimeScale(1);
    engine.advance(0.9);
    EXPECT_NE(engine.find("Spark"), nullptr);
    // Game time is now 0.9 + 0.2 = 1.1 s, past the life of 1 s; the paused seconds do not count.
    engine.advance(0.2);
    EXPECT_EQ(engine.find("Spark"), nullptr);
}

}  // namespace
}  // namespace game::testing
