// Prey live by their species' tuning: a deer notices a walking wolf, not a sneaking one at
// the same distance, nor one behind a wall; a herd gathers; a bear charges, swipes and
// takes several strikes; a crocodile lunges only from water; ducks take flight; and every
// kill raises its handler once and pays 10.

#include "prey/prey_fixture.h"

#include "platform/anim/animator.h"

namespace game::prey_test {
namespace {

// The sighting test puts the deer 12 m from the wolf, between the two notice distances of 18
// upright and 5 sneaking, so on open ground the wolf's stance decides. The grazeTime of 100
// outlasts the 2 s run, which keeps an undisturbed deer near its place.
constexpr const char* kDeer = R"({"species": "deer", "behaviour": "flee", "noticeDistance": 18, "sneakNoticeDistance": 5,
  "runSpeed": 6, "calmDistance": 60, "grazeTime": 100})";

struct Sighting {
    const char* name;
    bool sneaking;
    bool wall;
    bool flees;
};

class DeerSightingTest : public PreyTest, public testing::WithParamInterface<Sighting> {};

TEST_P(DeerSightingTest, ADeerFleesAWolfUprightInSightButNotASneakingOneOrOneBehindAWall) {
    const Sighting& c = GetParam();
    // The text opens with a comma because loadArena splices it in after the last child of the
    // arena. The wall is 6 m wide and 3 m high at z 6, halfway between the wolf at 0 and the deer
    // at 12.
    const std::string wall = c.wall ? R"(,
  {"name": "Wall", "transform": {"position": [0, 1.5, 6]}, "components": [{"type": "Collider", "fields": {"shape": "box", "size": [6, 3, 0.5]}}]})"
                                    : "";
    loadArena({{"Deer", 0, 12, kDeer, "DeerDied", ""}}, 0, 0, wall, c.sneaking);
    const float before = distanceToWolf("Deer");
    engine.advance(2);
    // Comparing the state test with c.flees lets one line cover both outcomes, and the state's
    // name is printed on a mismatch.
    EXPECT_EQ(prey("Deer").state() == PreyBehaviour::Flee, c.flees) << PreyBehaviour::stateName(prey("Deer").state());
    if (c.flees) EXPECT_GT(distanceToWolf("Deer"), before + 5) << "it ran away";
    else EXPECT_NEAR(distanceToWolf("Deer"), before, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sightings, DeerSightingTest,
                         testing::Values(Sighting{"UprightInSight", false, false, true},
                                         Sighting{"SneakingAtTheSameDistance", true, false, false},
                                         Sighting{"UprightBehindAWall", false, true, false}),
                         [](const testing::TestParamInfo<Sighting>& info) { return std::string(info.param.name); });

TEST_F(PreyTest, AHerdScatteredAcrossTheGroundGathersAndKeepsTogether) {
    const std::string herd = R"({"species": "deer", "herdRadius": 2, "wanderRadius": 2, "grazeTime": 1, "walkSpeed": 2})";
    // Each deer starts at a corner 8 m out on both axes, so it is sqrt(64 + 64) = 11.3 m from the
    // middle, just over the 11 checked before time runs.
    loadArena({{"D0", -8, -8, herd, "DeerDied", ""}, {"D1", 8, -8, herd, "DeerDied", ""}, {"D2", -8, 8, herd, "DeerDied", ""}, {"D3", 8, 8, herd, "DeerDied", ""}}, 0, -18);
    // Measures the herd by its farthest member from the mean position. Each position is divided by
    // 4 as it is added, so the sum is already the mean; a change in herd size must change that
    // divisor and both name lists.
    auto spread = [&] {
        glm::vec3 middle(0);
        for (const char* d : {"D0", "D1", "D2", "D3"}) middle += arena(d).transform().position() / 4.0f;
        float most = 0;
        for (const char* d : {"D0", "D1", "D2", "D3"})
            most = std::max(most, glm::distance(middle, arena(d).transform().position()));
        return most;
    };
    EXPECT_GT(spread(), 11);
    engine.advance(30);
    EXPECT_LT(spread(), 4.5f);
    // Gathering once is not enough: ten more samples, from 33 s to 60 s, catch a herd that drifts
    // apart again.
    for (int i = 0; i < 10; ++i) {
        engine.advance(3);
        EXPECT_LT(spread(), 4.5f) << "after " << 30 + 3 * (i + 1) << " s";
    }
}

TEST_F(PreyTest, ABearChargesSwipesAndTakesFourStrikesWhileTheWolfsBarShowsWhatIsLeft) {
    loadArena({{"Bear", 0, 8,
                R"({"species": "bear", "behaviour": "fight", "maxHealth": 100, "damage": 20, "attackRange": 2.2,
                    "attackInterval": 1, "courage": 1, "runSpeed": 4})",
                "BearDied", ""}});
    auto& bar = *arena("HealthBar").getComponent<platform::ui::Slider>();
    Health& wolfHealth = healthOf("Wolf");
    EXPECT_FLOAT_EQ(bar.value(), 100);

    engine.advance(3);  // it charges in and swipes
    EXPECT_LT(distanceToWolf("Bear"), 2.6f);
    EXPECT_LT(wolfHealth.health, 100) << "its swipes hurt";
    EXPECT_FLOAT_EQ(bar.value(), wolfHealth.health);
    // Swipes take 20 each from 100, so what is left must be a multiple of 20, however many landed
    // in the 3 s.
    EXPECT_EQ(static_cast<int>(wolfHealth.health) % 20, 0);

    // The fixture's Strike deals 25, so three blows leave 100 - 75 = 25 and the fourth kills. Each
    // call also runs half a second, in which the bear can still swipe.
    for (int i = 0; i < 3; ++i) strike();
    EXPECT_FLOAT_EQ(healthOf("Bear").health, 25) << "three strikes of 25";
    EXPECT_FALSE(healthOf("Bear").dead());
    EXPECT_EQ(kills().bear, 0);
    strike();
    EXPECT_TRUE(healthOf("Bear").dead());
    EXPECT_EQ(prey("Bear").state(), PreyBehaviour::Dead);
    EXPECT_EQ(arena("Bear").getComponent<platform::Animator>()->currentState(), "Death");
    // Read after the killing blow, because the wolf may have lost health while the strikes were
    // landing.
    const float left = wolfHealth.health;
    engine.advance(3);
    EXPECT_FLOAT_EQ(wolfHealth.health, left) << "a dead bear swipes no more";
}

TEST_F(PreyTest, TheWolfKilledEntersItsDeathStateAndFailsTheLevel) {
    loadArena({{"Bear", 0, 6,
                R"({"species": "bear", "behaviour": "fight", "damage": 30, "attackRange": 2.2, "attackInterval": 0.5,
                    "courage": 1})",
                "BearDied", ""}});
    // At 30 a swipe the wolf's 100 health is gone on the fourth, 1.5 s after the first at this
    // attackInterval; the rest of the 6 s is for the charge. The last swipe overshoots, yet the
    // bar must read 0.
    engine.advance(6);
    EXPECT_TRUE(healthOf("Wolf").dead());
    EXPECT_EQ(wolf().state(), platform::AnimalController::Death);
    EXPECT_FLOAT_EQ(arena("HealthBar").getComponent<platform::ui::Slider>()->value(), 0);
    EXPECT_TRUE(game().isGameOver);
    EXPECT_TRUE(shown("Canvas/LevelFailed"));
}

class CrocodileTest : public PreyTest, public testing::WithParamInterface<bool> {};

TEST_P(CrocodileTest, ACrocodileLungesOnlyFromWater) {
    const bool wet = GetParam();
    const std::string croc = R"({"species": "crocodile", "behaviour": "ambush", "noticeDistance": 8, "lungeDistance": 5,
      "lungeSpeed": 9, "damage": 40, "attackRange": 1.5, "courage": 1})";
    // The wolf is 4 m away, inside the lungeDistance of 5, so only the water differs. The river
    // lies either at the crocodile's own spot or at z 20, which is 16 m off and far beyond the
    // waterRadius of 3.
    loadArena({{"Croc", 0, 4, croc, "CrocodileDied", R"(, "water": "@/Arena/River", "waterRadius": 3)"}}, 0, 0,
              fmt::format(R"(, {{"name": "River", "transform": {{"position": [0, 0, {}]}}}})", wet ? 4 : 20));
    engine.advance(2);
    EXPECT_EQ(prey("Croc").inWater(), wet);
    EXPECT_FLOAT_EQ(healthOf("Wolf").health, wet ? 60 : 100) << "one bite of 40 from water, none from land";
    // Holds for both cases: after its bite the crocodile in water must be back at its lair within
    // the 2 s.
    EXPECT_NEAR(glm::distance(arena("Croc").transform().position(), glm::vec3(0, 0, 4)), 0, 0.5f)
        << "it lies where it lay";
}

INSTANTIATE_TEST_SUITE_P(Lairs, CrocodileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "InWater" : "OnDryLand"; });

TEST_F(PreyTest, DucksTakeFlightAndAreGone) {
    // At climbSpeed 3 the duck is well above 1.5 m after 1 s, and the second check at 2.5 s falls
    // after the flightTime of 2.
    loadArena({{"Duck", 0, 6, R"({"species": "duck", "behaviour": "fly", "noticeDistance": 10, "climbSpeed": 3, "flightTime": 2})", "DeerDied", ""}});
    engine.advance(1);
    EXPECT_EQ(prey("Duck").state(), PreyBehaviour::TakeFlight);
    EXPECT_GT(arena("Duck").transform().position().y, 1.5f);
    engine.advance(1.5);
    EXPECT_FALSE(arena("Duck").activeSelf());
}

TEST_F(PreyTest, EveryKillRaisesItsHandlerOnceAndPays10) {
    // Notice distances of 0 keep the rabbit from fleeing. At 1.6 m it stands inside the strike
    // volume, which reaches from 0.8 to 2.0 m ahead of the wolf, and its 20 health is less than
    // one blow of 25.
    const std::string meek = R"({"maxHealth": 20, "noticeDistance": 0, "sneakNoticeDistance": 0})";
    loadArena({{"Rabbit", 0, 1.6f, meek, "RabbitDied", ""}});
    strike();
    EXPECT_EQ(kills().rabbit, 1);
    EXPECT_FLOAT_EQ(Util::totalCash, 10);
    // The dead rabbit is hit both ways, through the strike volume and by a direct call, and
    // neither may raise onDeath again.
    strike();
    healthOf("Rabbit").TakeDamage(50);
    EXPECT_EQ(kills().rabbit, 1) << "a dead rabbit dies once";
    EXPECT_FLOAT_EQ(Util::totalCash, 10);
}

}  // namespace
}  // namespace game::prey_test
