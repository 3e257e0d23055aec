// The level-script template as level 1 tells it: waking and starting, stage changes and
// their rules, dialogue boxes and their hide timers, the intro talk and the skip, the
// rabbits, the choice sequences and pause.

#include "mission_fixture.h"

#include "missions/wolf_level_1.h"
#include "platform/anim/animator.h"
#include "platform/ui/toggle.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using missions_test::Heard;

// Calls the level 1 script's methods directly and brackets an expected effect in time, with one
// check just before it is due and one just after. runUntil() goes to a point on the game clock,
// which stands still while paused, and run() goes on by an amount. Results are read from the
// objects shown, the step count and the sounds heard with their times. Many of the numbers rest on
// two delays: a stage changes 0.5 s after ScreenFadeIN, and a dialogue box hides after 5 s.
class LevelOneScriptTest : public missions_test::MissionTest {
protected:
    void SetUp() override { loadLevel(1); }
    WolfLevel_1& level() const { return scriptAs<WolfLevel_1>(); }
    std::string actorState() const { return component<platform::Animator>("Actor").currentState(); }
};

TEST_F(LevelOneScriptTest, WakingShowsTheAnimalGroupsAndStartingSetsUpTheIntro) {
    EXPECT_EQ(WolfLevel_1::Instance.get(), &level());
    EXPECT_TRUE(isShown("AI/Rabbits"));
    EXPECT_TRUE(isShown("AI/Bears"));
    EXPECT_TRUE(isShown("UI/Panel"));
    for (const char* hidden : {"UI/Main", "UI/Controls", "UI/ButtonC", "UI/Health"}) EXPECT_FALSE(isShown(hidden)) << hidden;
    EXPECT_TRUE(isShown("UI/ButtonA")) << "starting leaves the insect choice to the content";
    EXPECT_THAT(stagesShown(), ElementsAre(0)) << "no stage change at start";
    EXPECT_EQ(steps(), 0);
}

TEST_F(LevelOneScriptTest, EnteringThePlayStageTicksTheFirstObjectiveAndShowsTheFirstBox) {
    // The fade object shows at once, but the stage behind it changes only 0.5 s later, which the
    // checks at 0.45 s and 0.52 s enclose.
    level().ScreenFadeIN(1);
    EXPECT_TRUE(isShown("Fade"));
    EXPECT_EQ(component<platform::Animator>("Fade").currentState(), "CamFadeIn");

    runUntil(0.45);
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    // Fails only if the wolf and the controls are both shown; one of them alone would pass.
    EXPECT_FALSE(isShown("Wolf") && isShown("UI/Controls"));
    runUntil(0.52);
    EXPECT_THAT(stagesShown(), ElementsAre(1));
    for (const char* shown : {"Wolf", "UI/Controls", "UI/Main", "UI/ToDo", "Dialogues/D0", "UI/On"}) EXPECT_TRUE(isShown(shown)) << shown;
    EXPECT_FALSE(isShown("UI/Off"));
    EXPECT_EQ(steps(), 0);

    runUntil(0.58);
    EXPECT_EQ(steps(), 0);
    // Due at 0.6 s: 0.5 s for the fade and 0.1 s for the objective.
    runUntil(0.64);
    EXPECT_EQ(steps(), 1) << "objective 0 counts 0.1 s after the stage change";
    runUntil(1.58);
    EXPECT_TRUE(isShown("UI/ToDo/I0"));
    // The list moves on to its next item at about 1.6 s, one second after the objective counted.
    runUntil(1.66);
    EXPECT_FALSE(isShown("UI/ToDo/I0"));
    EXPECT_TRUE(isShown("UI/ToDo/I1"));

    runUntil(5.45);
    EXPECT_TRUE(isShown("Dialogues/D0"));
    // The box opened with the stage at 0.5 s, so its five seconds end at 5.5 s and not at 5.
    runUntil(5.55);
    EXPECT_FALSE(isShown("Dialogues/D0"));
    expectTimeline(heard(), {{0.5, "sound Popup"}});
}

// What should be visible once the given stage has been entered from the play stage.
struct StageRule {
    int stage;
    bool wolf, controls, toDo;
};

// The pair holds the level to load and the rule to check in it.
class StageRuleTest : public missions_test::MissionTest, public ::testing::WithParamInterface<std::pair<int, StageRule>> {};

TEST_P(StageRuleTest, EachStageShowsOnlyItselfAndHidesWhatItsRuleSays) {
    const auto [level, rule] = GetParam();
    loadLevel(level);
    // Goes through the play stage first, because that shows the wolf, the controls and the to-do
    // panel. Without it, something hidden from the start could pass for something the rule had
    // hidden.
    script().ScreenFadeIN(1);
    run(1);
    ASSERT_THAT(stagesShown(), ElementsAre(1));

    script().ScreenFadeIN(rule.stage);
    // Just past the 0.5 s fade, so the check sees the stage change itself and little that follows
    // it.
    run(0.55);
    EXPECT_THAT(stagesShown(), ElementsAre(rule.stage));
    EXPECT_EQ(isShown("Wolf"), rule.wolf);
    EXPECT_EQ(isShown("UI/Controls"), rule.controls);
    EXPECT_EQ(isShown("UI/ToDo"), rule.toDo);
    EXPECT_TRUE(isShown("UI/On"));
    EXPECT_TRUE(isShown("UI/Main")) << "no stage but the play stage touches the HUD root";
}

// Stage 1 has no row because the test uses it as the starting point. The levels differ in what
// they hide: stage 2 takes the wolf away in level 1 but keeps it in level 6, where the to-do panel
// goes instead.
INSTANTIATE_TEST_SUITE_P(
    LevelsOneAndSix, StageRuleTest,
    ::testing::Values(std::pair{1, StageRule{0, true, false, true}}, std::pair{1, StageRule{2, false, false, true}},
                      std::pair{1, StageRule{3, false, false, true}}, std::pair{1, StageRule{4, false, false, true}},
                      std::pair{1, StageRule{5, false, false, false}}, std::pair{1, StageRule{6, false, false, false}},
                      std::pair{6, StageRule{0, true, false, true}}, std::pair{6, StageRule{2, true, false, false}},
                      std::pair{6, StageRule{4, true, false, false}}, std::pair{6, StageRule{5, true, false, false}},
                      std::pair{6, StageRule{6, true, false, false}}));

TEST_F(LevelOneScriptTest, TwoFadesAFifthOfASecondApartChangeTheStageTwice) {
    // The two fades run side by side and neither cancels the other: the first changes the stage at
    // 0.5 s, the second, started at 0.2 s, at 0.7 s.
    level().ScreenFadeIN(2);
    run(0.2);
    level().ScreenFadeIN(3);
    runUntil(0.6);
    EXPECT_THAT(stagesShown(), ElementsAre(2));
    runUntil(0.75);
    EXPECT_THAT(stagesShown(), ElementsAre(3));
}

TEST_F(LevelOneScriptTest, IndicesOutOfRangeAreLoggedAndChangeNothing) {
    // With 7 stages the valid indices are 0 to 6, so 7 is the first one past the end.
    level().SceneChanger(7);
    EXPECT_TRUE(logged("WolfLevel_1: there is no stage 7 (the level has 7); the stage stays"));
    // The fade accepts the index and the stage change comes later, so the test waits a full second
    // before checking that stage 0 stayed.
    level().ScreenFadeIN(-1);
    run(1);
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    EXPECT_TRUE(isShown("UI/Off")) << "a refused stage change calls no InstructionButton";

    level().DialogueDisplay(3);
    EXPECT_TRUE(logged("WolfLevel_1: there is no dialogue box 3 (the level has 3)"));
    level().DisableRabbit(3);
    level().DisableRabbit(-1);
    EXPECT_TRUE(logged("WolfLevel_1: there is no rabbit 3 (the level has 3)"));
    EXPECT_TRUE(logged("WolfLevel_1: there is no rabbit -1 (the level has 3)"));
    // Six seconds outlast what a valid call would set off: a wrong rabbit fails the level after 2
    // s and is removed after 5 s, and a box hides after 5 s.
    run(6);
    EXPECT_THAT(heardLines(), IsEmpty()) << "no Popup for a refused box";
    EXPECT_FALSE(game().isGameOver);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(isShown(fmt::format("Rabbits/R{}", i)));
}

TEST_F(LevelOneScriptTest, EveryHideTimerHidesEveryBox) {
    // Box 0 opens at 0 s and box 1 at 3 s, so their timers fire at 5 s and 8 s. A timer does not
    // remember which box started it, so box 1 is gone after only two seconds.
    level().DialogueDisplay(0);
    run(3);
    level().DialogueDisplay(1);
    EXPECT_TRUE(isShown("Dialogues/D0"));
    EXPECT_TRUE(isShown("Dialogues/D1"));
    runUntil(4.95);
    EXPECT_TRUE(isShown("Dialogues/D1"));
    runUntil(5.05);
    EXPECT_FALSE(isShown("Dialogues/D0"));
    EXPECT_FALSE(isShown("Dialogues/D1")) << "the first box's timer hides the second box too";
    runUntil(6);
    // Shown by hand and not through DialogueDisplay, so this box has no timer of its own; only the
    // one left over from box 1 can hide it at 8 s.
    at("Dialogues/D2").setActive(true);
    runUntil(7.95);
    EXPECT_TRUE(isShown("Dialogues/D2"));
    runUntil(8.05);
    EXPECT_FALSE(isShown("Dialogues/D2")) << "the second box's timer hides whatever box is shown";
}

TEST_F(LevelOneScriptTest, TheFatherTalksAndAnswersTheReply) {
    // The talk and the reply start together here, so the three moments of 4 s, 7 s and 10 s are
    // all counted from zero.
    level().LoadScene1();
    level().BtnReply();
    runUntil(3.95);
    EXPECT_FALSE(isShown("Obj4"));
    runUntil(4.05);
    EXPECT_TRUE(isShown("Obj4"));
    runUntil(6.95);
    EXPECT_FALSE(isShown("Obj1"));
    runUntil(7.05);
    EXPECT_TRUE(isShown("Obj1"));
    EXPECT_FALSE(isShown("Obj2"));
    runUntil(10.05);
    EXPECT_TRUE(isShown("Obj2"));
}

TEST_F(LevelOneScriptTest, TheHuntFadesToThePlayStage) {
    level().BtnHunt();
    // The stage changes at about 0.9 s, later than the 0.5 s of a bare ScreenFadeIN(1), so the
    // hunt waits a little before it fades.
    runUntil(0.85);
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    runUntil(0.95);
    EXPECT_THAT(stagesShown(), ElementsAre(1));
}

TEST_F(LevelOneScriptTest, TheSkipControlIsOfferedOnlyWhenTheLevelSaysSo) {
    level().skipCheck = false;
    level().SkipButtonD();
    EXPECT_FALSE(isShown("UI/Skip"));

    level().skipCheck = true;
    level().SkipButtonD();
    EXPECT_TRUE(isShown("UI/Skip"));
    runUntil(2.95);
    EXPECT_TRUE(isShown("UI/Skip"));
    runUntil(3.05);
    EXPECT_FALSE(isShown("UI/Skip")) << "offered for scene0 seconds";
}

TEST_F(LevelOneScriptTest, SkippingCancelsEveryPendingRoutine) {
    // Puts several things in flight at once: the talk, the timed skip offer, a box's hide timer,
    // the sound sequence with its fade to stage 2, and the failure due for a wrong rabbit.
    level().LoadScene1();
    level().SkipButtonD();
    level().DialogueDisplay(1);
    level().MakeSound3rd();
    level().DisableRabbit(1);
    runUntil(1);
    // Skipping starts its own fade after the cancelling, so the play stage arrives at 1.5 s, half
    // a second from here.
    level().SkipAnim();
    EXPECT_FALSE(isShown("UI/Skip"));
    EXPECT_TRUE(isShown("UI/Main"));
    EXPECT_FALSE(isShown("Dialogues/D1")) << "every box is hidden at once";

    runUntil(1.55);
    EXPECT_THAT(stagesShown(), ElementsAre(1));
    // Past the latest of the cancelled effects; the talk would have run to about 7 s and the sound
    // sequence would have changed the stage at 8.5 s.
    runUntil(14);
    EXPECT_THAT(stagesShown(), ElementsAre(1)) << "the choice's fade to stage 2 was cancelled";
    for (const char* never : {"Obj1", "Obj2", "Obj3", "UI/Confetti"}) EXPECT_FALSE(isShown(never)) << never;
    EXPECT_FALSE(game().isGameOver) << "the rabbit's failure was cancelled";
    EXPECT_TRUE(isShown("Rabbits/R1"));
    EXPECT_EQ(steps(), 1) << "only the play stage's objective counts";
    // The sounds at 0 s were played before the skip. The Popup at 1.5 s belongs to the play
    // stage's first box, while the Duck that MakeSound3rd would have played at that same moment is
    // absent.
    expectTimeline(heard(), {{0, "sound Popup"}, {0, "sound Duck1"}, {0, "sound Duck2"}, {0, "sound Duck3"},
                             {1.5, "sound Popup"}});
}

TEST_F(LevelOneScriptTest, SkippingTwoSecondsIntoTheTalkShowsNoneOfIt) {
    level().LoadScene1();
    runUntil(2);
    level().SkipAnim();
    runUntil(12);
    EXPECT_FALSE(isShown("Obj1"));
    EXPECT_FALSE(isShown("Obj2"));
    EXPECT_THAT(stagesShown(), ElementsAre(1));
}

TEST_F(LevelOneScriptTest, TheRightRabbitIsRemovedAndAWrongOneFailsTheLevel) {
    // Rabbit 0 is the right one and is removed after 3 s without harm. Rabbit 2 is a wrong one: it
    // fails the level after 2 s and is still removed at 5 s, so its routine goes on after the game
    // is over.
    level().DisableRabbit(0);
    level().DisableRabbit(2);
    runUntil(1.95);
    EXPECT_FALSE(game().isGameOver);
    runUntil(2.05);
    EXPECT_TRUE(game().isGameOver);
    runUntil(2.95);
    EXPECT_TRUE(isShown("Rabbits/R0"));
    runUntil(3.05);
    EXPECT_FALSE(isShown("Rabbits/R0"));
    EXPECT_TRUE(isShown("Rabbits/R2"));
    runUntil(4.95);
    EXPECT_TRUE(isShown("Rabbits/R2"));
    runUntil(5.05);
    EXPECT_FALSE(isShown("Rabbits/R2"));
    EXPECT_TRUE(isShown("Rabbits/R1"));
}

TEST_F(LevelOneScriptTest, LettingTheDuckEatCountsAStep) {
    level().EatInsect();
    // Shown by hand after the call, so that the sequence hiding it at 1 s can be seen.
    at("Obj1").setActive(true);
    EXPECT_FALSE(isShown("UI/ButtonA"));
    EXPECT_FALSE(isShown("UI/ButtonB"));
    EXPECT_EQ(actorState(), "IdleEat");
    runUntil(0.95);
    EXPECT_TRUE(isShown("Obj1"));
    runUntil(1.05);
    EXPECT_FALSE(isShown("Obj1"));
    runUntil(2.55);
    EXPECT_FALSE(isShown("UI/Confetti"));
    runUntil(2.65);
    EXPECT_TRUE(isShown("UI/Confetti"));
    runUntil(2.95);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(isShown("UI/ToDo"));
    // The step and the closing of the to-do panel both fall at 3 s, shortly after the confetti at
    // 2.6 s.
    runUntil(3.05);
    EXPECT_EQ(steps(), 1);
    EXPECT_FALSE(isShown("UI/ToDo"));
    expectTimeline(heard(), {{0, "sound Duck"}, {2.6, "sound Duck"}, {2.6, "sound Conffeti"}});
}

TEST_F(LevelOneScriptTest, LeavingTheInsectCountsAStepAndEnteringAgainCountsAgain) {
    level().LeaveInsect();
    EXPECT_FALSE(isShown("UI/ButtonA"));
    EXPECT_FALSE(isShown("UI/ButtonB"));
    EXPECT_NE(actorState(), "GroundTakeOff");
    runUntil(0.5);
    // A second call while the first is still running is not refused. Both sequences run to their
    // end half a second apart, so the steps count at 3 s and 3.5 s.
    level().LeaveInsect();
    runUntil(1.05);
    EXPECT_EQ(actorState(), "GroundTakeOff");
    runUntil(3.05);
    EXPECT_EQ(steps(), 1);
    EXPECT_FALSE(isShown("UI/ToDo"));
    runUntil(3.55);
    EXPECT_EQ(steps(), 2) << "the overlapping second sequence counts its step too";
    // The second sequence repeats the first one's times shifted by 0.5 s: 0 becomes 0.5 and 2.6
    // becomes 3.1.
    expectTimeline(heard(), {{0, "sound Duck"}, {0.5, "sound Duck"}, {2.6, "sound Duck"}, {2.6, "sound Conffeti"},
                             {3.1, "sound Duck"}, {3.1, "sound Conffeti"}});
}

TEST_F(LevelOneScriptTest, MakingASoundScattersTheDucksAndFadesToTheSecondStage) {
    level().MakeSound3rd();
    EXPECT_FALSE(isShown("UI/ButtonC"));
    EXPECT_EQ(actorState(), "IdleFlapWings");
    runUntil(1.45);
    EXPECT_FALSE(isShown("Obj3"));
    runUntil(1.55);
    EXPECT_TRUE(isShown("Obj3"));
    runUntil(6.05);
    EXPECT_TRUE(isShown("UI/Confetti"));
    EXPECT_EQ(steps(), 0);
    runUntil(6.15);
    EXPECT_EQ(steps(), 1) << "objective 1 counts at 6.1 s";
    runUntil(7.05);
    EXPECT_TRUE(isShown("UI/ToDo/I0"));
    // The item shown is the one after the objective just counted: objective 0 led to I1, and
    // objective 1 leads to I2, again one second after the count.
    runUntil(7.15);
    EXPECT_TRUE(isShown("UI/ToDo/I2"));
    runUntil(8.45);
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    // The sequence starts its fade at about 8 s, and the stage follows half a second later.
    runUntil(8.55);
    EXPECT_THAT(stagesShown(), ElementsAre(2));
    expectTimeline(heard(), {{0, "sound Duck1"},
                             {0, "sound Duck2"},
                             {0, "sound Duck3"},
                             {1.5, "sound Duck"},
                             {4, "sound Crate"},
                             {6, "sound Conffeti"}});
}

TEST_F(LevelOneScriptTest, PauseFreezesAChoiceSequence) {
    level().MakeSound3rd();
    runUntil(2);
    level().PauseResume(0);
    EXPECT_EQ(engine.timeScale(), 0);
    // Twenty seconds pass for the engine but none on the game clock, which stays at 2 s. A routine
    // that ignored the time scale would play the Crate sound and count its step here.
    engine.advance(20);
    EXPECT_THAT(heardLines(), ElementsAre("sound Duck1", "sound Duck2", "sound Duck3", "sound Duck"));
    EXPECT_EQ(steps(), 0);
    EXPECT_THAT(stagesShown(), ElementsAre(0));

    level().PauseResume(1);
    // Times go on as if there had been no pause, so the Crate sound is still due at 4 s.
    runUntil(3.95);
    EXPECT_EQ(heardLines().size(), 4u);
    runUntil(4.05);
    EXPECT_EQ(heardLines().back(), "sound Crate");
    runUntil(8.55);
    EXPECT_EQ(steps(), 1);
    EXPECT_THAT(stagesShown(), ElementsAre(2));
}

TEST_F(LevelOneScriptTest, TheCutSceneRoutinesFadeOnAfterOneAnother) {
    // Started directly as a routine. One call leads to two stage changes, at about 5.3 s and 9.8
    // s, the second 4.5 s after the first.
    level().startRoutine(level().WaitForSecScene());
    runUntil(5.25);
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    runUntil(5.35);
    EXPECT_THAT(stagesShown(), ElementsAre(2));
    runUntil(9.75);
    EXPECT_THAT(stagesShown(), ElementsAre(2));
    runUntil(9.85);
    EXPECT_THAT(stagesShown(), ElementsAre(3));
}

TEST_F(LevelOneScriptTest, TheThirdBoxFollowsSixSecondsLater) {
    // Moves the hide timer from 5 s out to 10 s. Box 0 vanishing at 6 s must then be the work of
    // Dialohue3 and not of its own timer.
    level().dialogueDely = 10;
    level().DialogueDisplay(0);
    level().Dialohue3();
    runUntil(5.95);
    EXPECT_TRUE(isShown("Dialogues/D0"));
    runUntil(6.05);
    EXPECT_FALSE(isShown("Dialogues/D0"));
    EXPECT_TRUE(isShown("Dialogues/D2"));
}

TEST_F(LevelOneScriptTest, TheToDoToggleShowsAndHidesThePanel) {
    auto& toggle = component<platform::ui::Toggle>("UI/Toggle");
    toggle.setIsOn(false);
    EXPECT_FALSE(isShown("UI/ToDo"));
    toggle.setIsOn(true);
    EXPECT_TRUE(isShown("UI/ToDo"));
    // A null toggle must end in a log line and not in a crash.
    level().InfoPanelGoatL1(nullptr);
    EXPECT_TRUE(logged("WolfLevel_1: InfoPanelGoatL1 needs the toggle that called it"));
}

TEST_F(LevelOneScriptTest, HidingTheScriptEndsItsRoutines) {
    level().LoadScene1();
    level().MakeSound3rd();
    runUntil(1);
    // Deactivating the object that carries the script stops its routines as a skip does, but no
    // fade to the play stage follows, so stage 0 remains.
    at("Script").setActive(false);
    runUntil(12);
    EXPECT_FALSE(isShown("Obj1"));
    EXPECT_FALSE(isShown("Obj3"));
    EXPECT_THAT(stagesShown(), ElementsAre(0));
}

TEST_F(LevelOneScriptTest, AnUnsetObjectIsALoggedErrorAndTheRestGoesOn) {
    // Two objects the sequence uses at different moments are cleared. It has to log each and carry
    // on, so the step and the sounds still come as usual.
    level().conffettiA = nullptr;
    level().toDoList = nullptr;
    level().LeaveInsect();
    runUntil(3.1);
    EXPECT_TRUE(logged("WolfLevel_1: conffettiA is not set; it cannot be shown"));
    EXPECT_TRUE(logged("WolfLevel_1: toDoList is not set; it cannot be hidden"));
    EXPECT_EQ(steps(), 1);
    EXPECT_THAT(heardLines(), ElementsAre("sound Duck", "sound Duck", "sound Conffeti"));
}

}  // namespace
}  // namespace game
