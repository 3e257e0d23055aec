// Levels 2 to 6: each is the template with its own changes — fields lacked and added, the
// father's talk, level 3's packs and hunt, level 4's self-running intro and bear points,
// level 5's stance, level 6's stage rule and the howl that ends the campaign.

#include "mission_fixture.h"

#include "level/animal_kill_manager.h"
#include "missions/wolf_level_2.h"
#include "missions/wolf_level_3.h"
#include "missions/wolf_level_4.h"
#include "missions/wolf_level_5.h"
#include "missions/wolf_level_6.h"
#include "platform/anim/animator.h"
#include "platform/character/animal_controller.h"
#include "platform/content/registry.h"

#include <gmock/gmock.h>

#include <map>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks where levels 2 to 6 depart from the common level script. Calls that the levels share go
// through script(), while those belonging to one level go through scriptAs with its type. One test
// only asks the type registry which fields and operations each script has; the others load a
// level, start a routine and check just before and just after a change is due. objsShown() reduces
// the four talk objects to a list, so an object shown too early fails a test as surely as one that
// is missing.
class LevelsTest : public missions_test::MissionTest {
protected:
    std::vector<std::string> objsShown() const {
        std::vector<std::string> shownObjs;
        for (const char* o : {"Obj1", "Obj2", "Obj3", "Obj4"})
            if (isShown(o)) shownObjs.push_back(o);
        return shownObjs;
    }
};

TEST_F(LevelsTest, EachScriptHasExactlyItsLevelsFields) {
    // One loaded level is enough, since the scripts are looked up in the registry by type name and
    // not in the scene.
    loadLevel(1);
    // Lists which of the six varying fields a script has. One left out here must be absent from
    // the type, so an inherited leftover fails as well.
    const std::map<std::string, std::vector<std::string>> has = {
        {"WolfLevel_1", {"ButtonA", "wSHealth", "rabbit"}},
        {"WolfLevel_2", {"wSHealth", "rabbit"}},
        {"WolfLevel_3", {"wSHealth", "wolfPack", "wolfPackEnemy"}},
        {"WolfLevel_4", {"rabbit", "bearsPoints"}},
        {"WolfLevel_5", {"rabbit"}},
        {"WolfLevel_6", {"rabbit"}},
    };
    for (const auto& [name, own] : has) {
        const platform::TypeInfo* type = engine.registry().find(name);
        ASSERT_NE(type, nullptr) << name;
        for (const char* field : {"ButtonA", "wSHealth", "rabbit", "wolfPack", "wolfPackEnemy", "bearsPoints"}) {
            const bool expected = std::find(own.begin(), own.end(), field) != own.end();
            EXPECT_EQ(type->field(field) != nullptr, expected) << name << "." << field;
        }
        EXPECT_NE(type->field("ButtonB"), nullptr) << name;
        EXPECT_EQ(type->field("dialogueDely") != nullptr, true) << name;
        for (const char* op : {"BtnReply", "EatInsect"})
            EXPECT_EQ(type->operation(op) != nullptr, name == "WolfLevel_1") << name << "." << op;
    }
    EXPECT_NE(engine.registry().find("WolfLevel_3")->operation("PreviewAnimChange"), nullptr);
    EXPECT_NE(engine.registry().find("WolfLevel_4")->operation("DisableBearPoints"), nullptr);
    EXPECT_NE(engine.registry().find("WolfLevel_6")->operation("WolfHowlL6"), nullptr);
}

// Pairs a time with the exact set of objects shown then. Times must ascend, because the test plays
// through them in a single run.
struct TalkCase {
    int level;
    std::vector<std::pair<double, std::vector<std::string>>> shownAt;
};

class FatherTalkTest : public LevelsTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(FatherTalkTest, TheIntroTalkShowsItsObjectsOnTime) {
    loadLevel(GetParam().level);
    script().LoadScene1();
    for (const auto& [time, objs] : GetParam().shownAt) {
        runUntil(time);
        EXPECT_EQ(objsShown(), objs) << "at " << time << " s";
    }
}

// Level 4 has no case because its script never starts this talk. The others differ in timing: Obj1
// comes at 6 s in levels 2 and 6 and at 11 s in level 3, with Obj4 three seconds behind, while
// level 5 shows only Obj4, at 7 s.
INSTANTIATE_TEST_SUITE_P(
    Levels, FatherTalkTest,
    ::testing::Values(
        TalkCase{2, {{5.95, {}}, {6.05, {"Obj1"}}, {8.95, {"Obj1"}}, {9.05, {"Obj1", "Obj4"}}, {12, {"Obj1", "Obj4"}}}},
        TalkCase{3, {{10.95, {}}, {11.05, {"Obj1"}}, {13.95, {"Obj1"}}, {14.05, {"Obj1", "Obj4"}}}},
        TalkCase{5, {{6.95, {}}, {7.05, {"Obj4"}}, {12, {"Obj4"}}}},
        TalkCase{6, {{5.95, {}}, {6.05, {"Obj1"}}, {9.05, {"Obj1", "Obj4"}}}}),
    [](const auto& info) { return fmt::format("Level{}", info.param.level); });

TEST_F(LevelsTest, LevelTwoLeavesTheInsectByItsOneChoiceControlAndKeepsTheHealthBar) {
    loadLevel(2);
    EXPECT_TRUE(isShown("UI/Health"));
    script().LeaveInsect();
    EXPECT_FALSE(isShown("UI/ButtonB"));
    EXPECT_TRUE(isShown("UI/ButtonA")) << "level 2 has no ButtonA to hide";
    runUntil(3.05);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(component<platform::Animator>("Actor").currentState(), "GroundTakeOff");
}

TEST_F(LevelsTest, LevelThreesPacksFaceEachOtherFiveSecondsIntoTheTalk) {
    loadLevel(3);
    EXPECT_TRUE(isShown("UI/Health"));
    script().LoadScene1();
    runUntil(4.95);
    // Makes sure the packs do not already stand in the expected state, which would make the checks
    // after 5 s worthless.
    EXPECT_NE(component<platform::Animator>("Packs/Pack0").currentState(), "Wolfr_Idle");
    runUntil(5.05);
    for (const char* pack : {"Packs/Pack0", "Packs/Pack1"})
        EXPECT_EQ(component<platform::Animator>(pack).currentState(), "Wolfr_Idle") << pack;
    for (const char* enemy : {"Packs/Enemy0", "Packs/Enemy1"})
        EXPECT_EQ(component<platform::Animator>(enemy).currentState(), "Wolfr_Turn_Left") << enemy;
}

TEST_F(LevelsTest, LevelThreesHuntStartsAtARun) {
    loadLevel(3);
    script().BtnHunt();
    runUntil(0.35);
    EXPECT_NE(component<platform::Animator>("Actor").currentState(), "Wolfr_Run_Forward");
    // The run begins at about 0.4 s, before the stage changes, so the actor is already running
    // when the play stage appears.
    runUntil(0.45);
    EXPECT_EQ(component<platform::Animator>("Actor").currentState(), "Wolfr_Run_Forward");
    runUntil(0.95);
    EXPECT_THAT(stagesShown(), ElementsAre(1));
}

TEST_F(LevelsTest, LevelThreeHasNoRabbitsToRemoveButAWrongOneStillFails) {
    loadLevel(3);
    script().DisableRabbit(0);
    // Long enough for both a failure at 2 s and a removal at 3 s to have happened, so rabbit 0 is
    // shown to cause neither.
    runUntil(6);
    EXPECT_FALSE(game().isGameOver);
    script().DisableRabbit(1);
    runUntil(7.95);
    EXPECT_FALSE(game().isGameOver);
    runUntil(8.05);
    EXPECT_TRUE(game().isGameOver);
    // The second call came at 6 s, so a removal like level 1's would fall at 11 s. All three
    // rabbits must still be there after that.
    runUntil(12);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(isShown(fmt::format("Rabbits/R{}", i)));
    EXPECT_FALSE(logged("there is no rabbit")) << "without a rabbit list no index is out of range";
}

TEST_F(LevelsTest, LevelFoursIntroRunsByItselfIntoThePlayStage) {
    loadLevel(4);
    // Added by hand because entering the play stage turns on the bear counter held by this
    // component; the next test covers the case without it.
    game().animalKillManager = &object("Game")->addComponent<AnimalKillManager>();
    script().LoadScene1();
    runUntil(3.45);
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    EXPECT_FALSE(game().animalKillManager->level4counter);
    runUntil(3.55);
    EXPECT_THAT(stagesShown(), ElementsAre(1)) << "scene0 (3 s) and the fade";
    EXPECT_TRUE(game().animalKillManager->level4counter) << "the bear counter is on";
    for (const char* shown : {"Wolf", "UI/Controls", "UI/Main", "UI/ToDo"}) EXPECT_TRUE(isShown(shown)) << shown;
    runUntil(3.7);
    EXPECT_EQ(steps(), 1) << "objective 0 is ticked";
    runUntil(12);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(isShown(fmt::format("Dialogues/D{}", i)));
    EXPECT_THAT(heardLines(), IsEmpty()) << "no dialogue box, so no Popup";
    EXPECT_THAT(objsShown(), IsEmpty()) << "the script never starts the father's talk";
}

TEST_F(LevelsTest, LevelFourWithoutAKillManagerStillEntersThePlayStage) {
    loadLevel(4);
    // The missing manager must cost only the bear counter: the stage still changes at 0.5 s and
    // the objective still counts at 0.6 s.
    script().ScreenFadeIN(1);
    runUntil(0.7);
    EXPECT_TRUE(logged("GameManager: animalKillManager is not set; the bear counter stays off"));
    EXPECT_THAT(stagesShown(), ElementsAre(1));
    EXPECT_EQ(steps(), 1);
}

TEST_F(LevelsTest, LevelFourMakesNoSoundAndHidesItsBearPoints) {
    loadLevel(4);
    script().MakeSound3rd();
    // Level 1's sequence would have played all its sounds, counted a step and changed the stage by
    // 8.5 s, so ten silent seconds show that this call does nothing here.
    runUntil(10);
    EXPECT_THAT(heardLines(), IsEmpty());
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    EXPECT_EQ(steps(), 0);

    // This routine starts at 10 s, so 16.1 s gives it 6.1 s, the point at which level 1's sequence
    // counts its objective.
    scriptAs<WolfLevel_4>().startRoutine(scriptAs<WolfLevel_4>().MakeSound3rd4());
    runUntil(16.1);
    EXPECT_EQ(steps(), 0) << "level 4's own sound routine ticks no objective";
    EXPECT_THAT(heardLines(), ElementsAre("sound Conffeti"));

    scriptAs<WolfLevel_4>().DisableBearPoints();
    EXPECT_FALSE(isShown("Bears/Point0"));
    EXPECT_FALSE(isShown("Bears/Point1"));
}

// Records the wolf's stance at the moment the wolf is shown.
class StanceWhenShown : public platform::Component {
public:
    int stance = -1;
    // onEnable runs as the object becomes active, so the stored value tells whether the stance was
    // set before or after the wolf was shown.
    void onEnable() override { stance = gameObject().getComponent<platform::AnimalController>()->stance(); }
};

TEST_F(LevelsTest, LevelFivesWolfTakesItsStanceBeforeItIsShown) {
    loadLevel(5);
    // The wolf is hidden before the probe is added; otherwise onEnable would already run on adding
    // and record the stance too early.
    at("Wolf").setActive(false);
    auto& probe = at("Wolf").addComponent<StanceWhenShown>();
    script().ScreenFadeIN(1);
    runUntil(0.55);
    EXPECT_TRUE(isShown("Wolf"));
    EXPECT_EQ(probe.stance, WolfLevel_5::kPlayStance);
    EXPECT_EQ(component<platform::AnimalController>("Wolf").stance(), 2);
    EXPECT_TRUE(isShown("Dialogues/D0"));
    runUntil(0.7);
    EXPECT_EQ(steps(), 1);
}

TEST_F(LevelsTest, LevelSixsHowlCompletesTheLevelSevenSecondsLater) {
    // A target of 50 is far out of reach, so the level can only end through the howl and not by
    // counting steps.
    loadLevel(6, 50);
    script().ScreenFadeIN(1);
    run(1);
    // One second has passed already, so the howl's moments of 3.5 s and 7 s are measured from this
    // point.
    const double howl = now();
    scriptAs<WolfLevel_6>().WolfHowlL6();
    runUntil(howl + 3.45);
    EXPECT_THAT(stagesShown(), ElementsAre(1));
    runUntil(howl + 3.55);
    EXPECT_THAT(stagesShown(), ElementsAre(2));
    EXPECT_TRUE(isShown("Wolf")) << "level 6 never hides the wolf";
    EXPECT_FALSE(isShown("UI/ToDo"));
    runUntil(howl + 6.95);
    EXPECT_FALSE(game().isGameOver);
    EXPECT_FALSE(isShown("UI/Confetti"));
    runUntil(howl + 7.05);
    EXPECT_TRUE(game().isGameOver) << "completed with 1 of 50 steps";
    EXPECT_TRUE(Util::IsLevelComplete);
    EXPECT_TRUE(isShown("UI/Confetti"));
    EXPECT_EQ(heardLines().back(), "sound Conffeti");
}

TEST_F(LevelsTest, LevelSixsHowlAfterTheLevelEndedChangesNothingMore) {
    loadLevel(6);
    game().GameOver();
    scriptAs<WolfLevel_6>().WolfHowlL6();
    // Beyond the 7 s after which the howl completes the level, so the completion has been tried by
    // the time of the check.
    runUntil(8);
    EXPECT_FALSE(Util::IsLevelComplete) << "the game manager ignores a completion after the level failed";
}

}  // namespace
}  // namespace game
