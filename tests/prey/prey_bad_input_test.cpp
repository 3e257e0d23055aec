// Bad prey settings are logged errors that name the component and the field, and the
// animal goes on living with what is sound: tuning out of range falls back to the default,
// an unset wolf is never noticed, an animal off the mesh stands, damage that is not a
// number heals nothing and hurts nothing.

#include "prey/prey_fixture.h"

namespace game::prey_test {
namespace {

class PreyBadInputTest : public PreyTest {
protected:
    PreyBadInputTest() { errorsExpected = true; }
};

TEST_F(PreyBadInputTest, TuningOutOfRangeFallsBackToItsDefaultsAndTheAnimalStillFlees) {
    loadArena({{"Deer", 0, 8, R"({"species": "deer", "runSpeed": -3, "maxHealth": 0, "courage": 2, "behaviour": "dance"})",
                "DeerDied", ""}});
    for (const char* line : {"PreyBehaviour on Deer: tuning field behaviour one of flee, fly, fight, ambush",
                             "PreyBehaviour on Deer: tuning field runSpeed -3.000000 is out of range (0 or more)",
                             "PreyBehaviour on Deer: tuning field maxHealth 0.000000 is out of range (above 0)",
                             "PreyBehaviour on Deer: tuning field courage 2.000000 is out of range (0 to 1)"})
        EXPECT_TRUE(platform::Log::contains(line)) << line;
    const PreyTuning defaults;
    EXPECT_FLOAT_EQ(prey("Deer").tuned().runSpeed, defaults.runSpeed);
    EXPECT_FLOAT_EQ(healthOf("Deer").maxHealth, defaults.maxHealth);
    engine.advance(1);
    EXPECT_EQ(prey("Deer").state(), PreyBehaviour::Flee);
}

TEST_F(PreyBadInputTest, UnsetReferencesAndAnAnimalOffTheMeshAreNamedAndNothingBreaks) {
    loadArena({{"Blind", 0, 4, R"({"grazeTime": 0.5})", "DeerDied", R"(, "wolf": null)"},
               {"Stray", 60, 60, R"({"grazeTime": 0.5})", "DeerDied", ""},
               {"Croc", 5, 5, R"({"behaviour": "ambush"})", "CrocodileDied", ""}});
    engine.advance(3);
    EXPECT_TRUE(platform::Log::contains("PreyBehaviour on Blind: wolf is not set; it never notices the wolf"));
    EXPECT_NE(prey("Blind").state(), PreyBehaviour::Flee) << "the wolf 4 m away goes unnoticed";
    int offMesh = 0;
    for (const auto& line : platform::Log::lines()) offMesh += line.text == "NavMeshAgent on Stray: it stands off the navigation mesh";
    EXPECT_EQ(offMesh, 1) << "said once, not at every wander";
    EXPECT_EQ(arena("Stray").transform().position(), glm::vec3(60, 0, 60));
    EXPECT_TRUE(platform::Log::contains("PreyBehaviour on Croc: water is not set; it lies in wait but never lunges"));
    EXPECT_EQ(prey("Croc").state(), PreyBehaviour::Lurk);
    EXPECT_FLOAT_EQ(healthOf("Wolf").health, 100);
}

TEST_F(PreyBadInputTest, DamageThatIsNotANumberOrNegativeChangesNothingAndZeroHealthIsRefused) {
    loadArena({});
    Health& wolf = healthOf("Wolf");
    for (float bad : {-5.0f, std::nanf(""), INFINITY}) wolf.TakeDamage(bad);
    EXPECT_FLOAT_EQ(wolf.health, 100);
    EXPECT_TRUE(platform::Log::contains("Health on Wolf: damage -5 refused (it is 0 or more)"));
    wolf.setMaxHealth(0);
    EXPECT_TRUE(platform::Log::contains("Health on Wolf: maxHealth 0 is out of range (above 0); it keeps 100"));
    EXPECT_FLOAT_EQ(wolf.maxHealth, 100);
    EXPECT_FALSE(wolf.dead());
}

}  // namespace
}  // namespace game::prey_test
