/*
 * Sends contacts straight to trigger volumes that carry the animal sound components, without
 * running physics. The path under test goes from the contact through GameManager::Instance to the
 * AudioManager built in the fixture, and a played sound shows up as a line in the Journal. Both
 * the instance and the manager have to exist before a contact is delivered, so the constructor
 * sets them up. The tests cover which body and contact phase count, the sound setting, and an
 * absent game manager.
 */
#include "core/sound_trigger.h"

#include "audio_test_scene.h"
#include "level/game_manager.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::testing {
namespace {

using platform::Journal;

class SoundTriggerTest : public AudioSceneTest {
protected:
    SoundTriggerTest() {
        makeManager({sound("Bull", {clip("bull", 1)}), sound("Cow", {clip("cow", 1)}), sound("Goats", {clip("goats", 1)}),
                     sound("Horse", {clip("horse", 1)})},
                    4);
        // The game manager only passes the sound on here; it is not woken.
        platform::GameObject& holder = engine.createObject("GameManager");
        // Must come before addComponent, since a component added to an active object would wake.
        // As it sleeps, Instance is assigned here by hand.
        holder.setActive(false);
        GameManager::Instance = holder.addComponent<GameManager>();
    }
    // Instance is static and outlives the fixture, so it is cleared to keep this test's manager
    // from reaching the next one.
    ~SoundTriggerTest() override { GameManager::Instance.reset(); }

    // The tag also serves as the object's name; only the collider is returned, as that is what
    // deliverContact takes.
    platform::Collider& body(const char* tag) {
        platform::GameObject& object = engine.createObject(tag);
        object.setTag(tag);
        return object.addComponent<platform::Collider>();
    }

    // Puts the trigger component and its collider on the same object, so a contact given to the
    // returned volume reaches the component.
    template <class Trigger>
    platform::Collider& trigger() {
        platform::GameObject& object = engine.createObject("Field");
        object.addComponent<Trigger>();
        auto& volume = object.addComponent<platform::Collider>();
        volume.isTrigger = true;
        return volume;
    }
};

TEST_F(SoundTriggerTest, AnAnimalEnteringPlaysItsSound) {
    struct Case {
        std::function<platform::Collider&()> make;
        const char* line;
    };
    const Case cases[] = {
        {[this]() -> platform::Collider& { return trigger<SoundTriggerBull>(); }, "sound Bull"},
        {[this]() -> platform::Collider& { return trigger<SoundTriggerCow>(); }, "sound Cow"},
        {[this]() -> platform::Collider& { return trigger<SoundTriggerGoat>(); }, "sound Goats"},
        {[this]() -> platform::Collider& { return trigger<SoundTriggerHorse>(); }, "sound Horse"},
    };
    platform::Collider& animal = body("Animal");
    platform::Collider& wolf = body("PlayerWolf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Journal::clear();
        platform::Collider& volume = c.make();
        // Three contacts that must stay silent: the wrong tag at the right phase, then the right
        // tag at the two wrong phases. Only after them does the matching pair play, and comparing
        // the whole journal shows that it plays once.
        platform::deliverContact(volume, wolf, platform::ContactPhase::Begin);
        platform::deliverContact(volume, animal, platform::ContactPhase::Stay);
        platform::deliverContact(volume, animal, platform::ContactPhase::End);
        EXPECT_TRUE(Journal::lines().empty());
        platform::deliverContact(volume, animal, platform::ContactPhase::Begin);
        EXPECT_EQ(Journal::lines(), std::vector<std::string>{c.line});
    }
}

TEST_F(SoundTriggerTest, TheGameManagersSoundSettingApplies) {
    // Written to the fixture's own store in memory, so the setting ends with this test.
    Util::sound = false;
    platform::deliverContact(trigger<SoundTriggerCow>(), body("Animal"), platform::ContactPhase::Begin);
    EXPECT_TRUE(Journal::lines().empty());
}

TEST_F(SoundTriggerTest, WithoutAGameManagerTheSoundIsSkippedWithAWarning) {
    // Undoes the constructor's assignment while the AudioManager stays in place, so the silence
    // comes from the missing game manager alone.
    GameManager::Instance.reset();
    platform::deliverContact(trigger<SoundTriggerHorse>(), body("Animal"), platform::ContactPhase::Begin);
    EXPECT_TRUE(Journal::lines().empty());
    EXPECT_TRUE(platform::Log::contains("GameManager.Instance is absent: the \"Horse\" sound is skipped"));
}

}  // namespace
}  // namespace game::testing
