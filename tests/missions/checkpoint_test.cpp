// Checkpoints: the firing steps in order, what each setting adds or leaves out, which
// bodies and contacts fire them, and the sneak gating of four of the six classes.

#include "mission_fixture.h"

#include "missions/dw_checkpoints.h"
#include "platform/content/registry.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using missions_test::Heard;
using platform::ContactPhase;

// Tests that work on single checkpoints. Apart from the level 5 cases they load level 1.
class CheckpointTest : public missions_test::MissionTest {
protected:
    // The level's checkpoint with every reaction switched on.
    Checkpoint& armed() {
        Checkpoint& cp = checkpoint();
        cp.isCheckpont = true;
        cp.toDoNumber = 0;
        cp.conffety = &at("Sparkles");
        cp.dialogue = true;
        cp.dialogueNumber = 3;
        cp.nextDestination = &at("Next");
        cp.sceneNo = 2;
        cp.disableToDoLis = true;
        // The listener writes into the journal, so the moment the reactions run can be compared
        // with the sounds around them.
        cp.my_Events->addListener([](platform::Component*) { platform::Journal::record("reactions"); });
        return cp;
    }
    int conffetiHeard() const {
        int n = 0;
        for (const auto& line : heardLines())
            if (line == "sound Conffeti") ++n;
        return n;
    }
};

// Follows one contact from the immediate steps to the delayed ones. The clock is moved just past
// each delay: the to-do step is counted by 0.12 s, the stage has changed by 0.55 s and the last
// Duck sounds at 2 s.
TEST_F(CheckpointTest, TheWolfFiresEveryStepInOrder) {
    loadLevel(1);
    armed();
    touch("Mark", "Wolf");

    std::vector<Heard> atOnce;
    // The journal holds other lines as well; only the sounds and the listener's entry are kept, in
    // the order they were recorded.
    for (const Heard& h : heard(""))
        if (h.line.starts_with("sound ") || h.line == "reactions") atOnce.push_back(h);
    expectTimeline(atOnce, {{0, "sound Conffeti"}, {0, "reactions"}, {0, "sound Conffeti"}, {0, "sound Popup"},
                            {0, "sound Duck"}});
    EXPECT_TRUE(isShown("UI/On")) << "InstructionButton after the tick";
    EXPECT_TRUE(isShown("Sparkles"));
    EXPECT_TRUE(isShown("Dialogues/D2")) << "dialogueNumber 3 is box 2";
    EXPECT_TRUE(isShown("Next"));
    EXPECT_TRUE(isShown("Fade"));
    EXPECT_FALSE(isShown("UI/ToDo"));
    EXPECT_FALSE(isShown("UI/Controls"));
    EXPECT_FALSE(isShown("Mark/Ring"));
    EXPECT_TRUE(isShown("Mark")) << "the marker is a child: the checkpoint stays";

    runUntil(0.12);
    EXPECT_EQ(steps(), 1);
    runUntil(0.55);
    EXPECT_THAT(stagesShown(), ElementsAre(2));
    runUntil(2.05);
    // The reactions are missing from this list because it holds sounds only. The second Duck
    // belongs to the two-second wait.
    expectTimeline(heard(), {{0, "sound Conffeti"}, {0, "sound Conffeti"}, {0, "sound Popup"}, {0, "sound Duck"},
                             {2, "sound Duck"}});
}

// The checkpoint is touched as the scene sets it, without armed(). What remains is one Conffeti at
// once, the hidden ring and the late Duck.
TEST_F(CheckpointTest, WhatIsSwitchedOffIsLeftOut) {
    loadLevel(1);
    touch("Mark", "Wolf");
    EXPECT_THAT(heardLines(), ElementsAre("sound Conffeti")) << "one Conffeti without confetti";
    EXPECT_THAT(stagesShown(), ElementsAre(0));
    EXPECT_TRUE(isShown("UI/ToDo"));
    EXPECT_FALSE(isShown("UI/On")) << "nothing ticked, no InstructionButton";
    EXPECT_FALSE(isShown("Mark/Ring"));
    runUntil(3);
    EXPECT_EQ(steps(), 0);
    EXPECT_THAT(stagesShown(), ElementsAre(0)) << "sceneNo 0 changes no stage";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(isShown(fmt::format("Dialogues/D{}", i)));
    EXPECT_THAT(heardLines(), ElementsAre("sound Conffeti", "sound Duck"));
}

// The ring still being shown proves that the other two bodies changed nothing.
TEST_F(CheckpointTest, OtherBodiesDoNothingAndItFiresOnEveryContact) {
    loadLevel(1);
    checkpoint().isCheckpont = true;
    touch("Mark", "Stranger");
    touch("Mark", "Striker");
    EXPECT_THAT(heardLines(), IsEmpty());
    EXPECT_TRUE(isShown("Mark/Ring"));

    touch("Mark", "Wolf");
    touch("Mark", "Wolf");
    // The step is counted after a short delay, so both contacts need a moment before steps() is
    // read.
    runUntil(0.2);
    EXPECT_EQ(steps(), 2) << "no record of having fired";
}

TEST_F(CheckpointTest, TheTwoSecondDuckNeedsTheCheckpointToStay) {
    loadLevel(1);
    // The marker is now the checkpoint's own object instead of its child. Hiding it switches the
    // checkpoint off with its wait still pending, so no Duck follows.
    checkpoint().marker = &at("Mark");
    touch("Mark", "Wolf");
    EXPECT_FALSE(isShown("Mark"));
    runUntil(3);
    EXPECT_THAT(heardLines(), ElementsAre("sound Conffeti"));
}

// The list exists even when the scene sets nothing, which lets armed() add a listener without
// creating one.
TEST_F(CheckpointTest, ItsReactionsAreAnEmptyListUnlessTheSceneSetsThem) {
    loadLevel(1);
    ASSERT_NE(checkpoint().my_Events, nullptr);
    EXPECT_EQ(checkpoint().my_Events->size(), 0u);
}

TEST_F(CheckpointTest, WithoutItsLevelScriptTheScriptStepsAreWarnings) {
    loadLevel(1);
    engine.destroy(script());
    // Gives the destroyed script time to go before the contact; the checkpoint has to find no
    // instance.
    run(0.1);
    armed();
    touch("Mark", "Wolf");
    EXPECT_TRUE(logged("WolfLevel_1.Instance is absent: InstructionButton() is skipped"));
    EXPECT_TRUE(logged("WolfLevel_1.Instance is absent: DialogueDisplay() is skipped"));
    EXPECT_TRUE(logged("WolfLevel_1.Instance is absent: ScreenFadeIN() is skipped"));
    EXPECT_FALSE(isShown("Mark/Ring")) << "the checkpoint still finishes";
}

// --- the six classes ---

struct ClassCase {
    int level;
    bool gated;
    bool firesOnStay;
};

// Runs each test once per class, with the level of that class loaded. The checkpoints are used
// mostly as the scene sets them.
class CheckpointClassTest : public missions_test::MissionTest, public ::testing::WithParamInterface<ClassCase> {
protected:
    void SetUp() override { loadLevel(GetParam().level); }
    // An unarmed firing makes one sound at once and the Duck only after two seconds, so in a test
    // shorter than that the number of lines is the number of firings.
    std::size_t fired() const { return heardLines().size(); }
};

// Box D1 opening shows that the call reached the script of the loaded level; the registry name
// confirms which class stands in the scene.
TEST_P(CheckpointClassTest, TalksToItsOwnLevelsScript) {
    Checkpoint& cp = checkpoint();
    cp.dialogue = true;
    cp.dialogueNumber = 2;
    touch("Mark", "Wolf");
    EXPECT_TRUE(isShown("Dialogues/D1"));
    EXPECT_EQ(engine.registry().typeOf(cp)->name, fmt::format("DW_{}", GetParam().level));
}

TEST_P(CheckpointClassTest, SneakingGatesTheCheckpointsThatHaveAVolumeToGate) {
    game().sneakStanceEnable = true;
    // The gate follows the stance on a frame, so one has to pass before the contact.
    run(1.0 / 60);
    touch("Mark", "Wolf");
    EXPECT_EQ(fired(), GetParam().gated ? 0u : 1u);
    EXPECT_EQ(body("Mark").enabled(), !GetParam().gated);

    game().sneakStanceEnable = false;
    // Touched before a frame has run, so a gated volume is still off. The counts after the three
    // contacts are 0, 0, 1 with a gate and 1, 2, 3 without.
    touch("Mark", "Wolf");
    EXPECT_EQ(fired(), GetParam().gated ? 0u : 2u) << "the volume comes back on the next frame";
    run(1.0 / 60);
    touch("Mark", "Wolf");
    EXPECT_EQ(fired(), GetParam().gated ? 1u : 3u);
    // Only the gated classes register a field named col; a class that gains or loses the gate has
    // to change here and in the table below.
    EXPECT_EQ(engine.registry().find(fmt::format("DW_{}", GetParam().level))->field("col") != nullptr, GetParam().gated);
}

// Where Stay fires, it does so for every contact reported, so two give two firings. End adds none
// in any class.
TEST_P(CheckpointClassTest, AWolfStayingInsideFiresOnlyWhereTheClassSaysSo) {
    touch("Mark", "Wolf", ContactPhase::Stay);
    touch("Mark", "Wolf", ContactPhase::Stay);
    EXPECT_EQ(fired(), GetParam().firesOnStay ? 2u : 0u);
    EXPECT_EQ(isShown("Mark/Ring"), !GetParam().firesOnStay);
    touch("Mark", "Wolf", ContactPhase::End);
    EXPECT_EQ(fired(), GetParam().firesOnStay ? 2u : 0u);
}

// Levels 1, 2, 3 and 5 are gated; levels 1 and 5 also fire on Stay. The last argument names each
// run after its class, such as DW_3.
INSTANTIATE_TEST_SUITE_P(AllLevels, CheckpointClassTest,
                         ::testing::Values(ClassCase{1, true, true}, ClassCase{2, true, false}, ClassCase{3, true, false},
                                           ClassCase{4, false, false}, ClassCase{5, true, true},
                                           ClassCase{6, false, false}),
                         [](const auto& info) { return fmt::format("DW_{}", info.param.level); });

TEST_F(CheckpointTest, AnyBodyStayingInLevelFivesCheckpointHidesItsMarkerOnly) {
    loadLevel(5);
    checkpoint().isCheckpont = true;
    touch("Mark", "Stranger", ContactPhase::Stay);
    EXPECT_FALSE(isShown("Mark/Ring"));
    EXPECT_THAT(heardLines(), IsEmpty());
    // Leaves time for the delayed to-do step, which would show up here if the contact had fired
    // the checkpoint.
    runUntil(1);
    EXPECT_EQ(steps(), 0);
    touch("Mark", "Stranger");
    EXPECT_THAT(heardLines(), IsEmpty()) << "entering still needs the wolf";
}

TEST_F(CheckpointTest, ASneakingWolfCannotHideLevelFivesMarkerEither) {
    loadLevel(5);
    game().sneakStanceEnable = true;
    // One frame lets the gate switch the volume off; without it the stranger's contact would still
    // arrive and hide the ring.
    run(1.0 / 60);
    touch("Mark", "Stranger", ContactPhase::Stay);
    EXPECT_TRUE(isShown("Mark/Ring")) << "a volume that is off reports nothing";
}

}  // namespace
}  // namespace game
