// The game's own prey: each species' template, spawned into level 1 as it plays, lives by
// a sound tuning and, killed, raises its own handler of the kill manager once and pays 10
// (the duck, which no kill counts, pays nothing).

#include "core/util.h"
#include "level/animal_kill_manager.h"
#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/content/template.h"
#include "prey/health.h"
#include "prey/prey_behaviour.h"
#include "support/real_gameplay_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

struct Species {
    const char* name;
    // A pointer to member lets the one test body read a different counter for each species.
    int AnimalKillManager::*counter;  // null: no kill is counted
};

class PreyContentTest : public testing_support::RealGameplayTest, public testing::WithParamInterface<Species> {};

TEST_P(PreyContentTest, ASpeciesTemplateLivesByItsTuningAndItsKillPaysOnce) {
    const Species& s = GetParam();
    // The species name also serves as the template's file name, the expected species in its tuning
    // and the suffix of the test's name, so the spelling must agree in all of them.
    auto from = engine.content().loadTemplate(std::string("templates/prey/") + s.name + ".json");
    ASSERT_TRUE(from);
    platform::GameObject* animal = platform::spawn(*from, {80, 0, 40}, {1, 0, 0, 0});
    ASSERT_NE(animal, nullptr);
    engine.runFrames(3);
    auto* prey = animal->getComponent<PreyBehaviour>();
    ASSERT_NE(prey, nullptr);
    EXPECT_EQ(prey->tuned().species, s.name);
    // Refused settings are logged as "tuning field ...", so the absence of the word shows that no
    // value fell back to its default.
    EXPECT_FALSE(platform::Log::contains("tuning")) << "the tuning is sound";
    EXPECT_NE(prey->wolf.get(), nullptr) << "it knows the player's wolf";

    AnimalKillManager& kills = *GameManager::Instance->animalKillManager;
    // The payment is checked as a difference from this balance, since the test does not reset the
    // cash itself.
    const float cash = Util::totalCash;
    Health& health = *animal->getComponent<Health>();
    EXPECT_FLOAT_EQ(health.health, prey->tuned().maxHealth);
    // The first call takes exactly the whole health and kills; the second hits an animal already
    // dead and must neither count nor pay again.
    health.TakeDamage(health.maxHealth);
    health.TakeDamage(health.maxHealth);
    engine.runFrames(1);
    EXPECT_EQ(prey->state(), PreyBehaviour::Dead);
    EXPECT_EQ(animal->getComponent<platform::Animator>()->currentState(), "Death");
    // The duck's counter is null and must not be applied to the manager, so this test comes before
    // the access. Its cash has to stay as it was.
    if (s.counter != nullptr) {
        EXPECT_EQ(kills.*s.counter, 1);
        EXPECT_FLOAT_EQ(Util::totalCash, cash + 10);
    } else {
        EXPECT_FLOAT_EQ(Util::totalCash, cash);
    }
}

INSTANTIATE_TEST_SUITE_P(Species, PreyContentTest,
                         testing::Values(Species{"rabbit", &AnimalKillManager::rabbit},
                                         Species{"deer", &AnimalKillManager::deer},
                                         Species{"wolf", &AnimalKillManager::wolf},
                                         Species{"bear", &AnimalKillManager::bear},
                                         Species{"crocodile", &AnimalKillManager::crocodile},
                                         Species{"duck", nullptr}),
                         [](const testing::TestParamInfo<Species>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
