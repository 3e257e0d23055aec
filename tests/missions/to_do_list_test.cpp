// The to-do list: a tick counts one step 0.1 s later and shows the next instruction 1 s
// after that; every tick counts, and the last one to finish decides what is shown.

#include "mission_fixture.h"

#include "missions/mission_steps.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;

// Works on the list that level 1's content puts on the Script object. It begins with I0 shown and
// I1 and I2 hidden, and times in the tests count from the end of loading.
class ToDoListTest : public missions_test::MissionTest {
protected:
    void SetUp() override { loadLevel(1); }
    ToDoList& list() const { return *ToDoList::toDoList; }
    // Reads whether each instruction is active in the hierarchy, so a hidden parent would make all
    // three false.
    std::vector<bool> instructionsShown() const {
        return {isShown("UI/ToDo/I0"), isShown("UI/ToDo/I1"), isShown("UI/ToDo/I2")};
    }
};

TEST_F(ToDoListTest, TheLiveListIsTheOneThatStarted) {
    EXPECT_EQ(ToDoList::toDoList.get(), &component<ToDoList>("Script"));
}

TEST_F(ToDoListTest, ATickCountsAStepAndThenShowsTheNextInstruction) {
    list().CheckMarksEnable(0);
    // 0.08 and 0.12 stand either side of the count at 0.1 s, and 1.08 and 1.14 either side of the
    // change at 0.1 + 1 = 1.1 s.
    runUntil(0.08);
    EXPECT_EQ(steps(), 0);
    runUntil(0.12);
    EXPECT_EQ(steps(), 1);
    runUntil(1.08);
    EXPECT_THAT(instructionsShown(), ElementsAre(true, false, false));
    runUntil(1.14);
    EXPECT_THAT(instructionsShown(), ElementsAre(false, true, false));
}

TEST_F(ToDoListTest, TickingTheLastObjectiveLeavesNoInstructionShown) {
    // Index 2 is the last of three, so I0 is hidden and there is no following instruction to show.
    list().CheckMarksEnable(2);
    runUntil(1.2);
    EXPECT_EQ(steps(), 1);
    EXPECT_THAT(instructionsShown(), ElementsAre(false, false, false));
}

TEST_F(ToDoListTest, OverlappingTicksCountTwiceAndTheLastDecides) {
    list().CheckMarksEnable(1);
    runUntil(0.5);
    list().CheckMarksEnable(0);
    runUntil(1.14);
    EXPECT_EQ(steps(), 2);
    EXPECT_THAT(instructionsShown(), ElementsAre(false, false, true));
    runUntil(1.64);
    EXPECT_THAT(instructionsShown(), ElementsAre(false, true, false));

    list().CheckMarksEnable(0);
    runUntil(3);
    EXPECT_EQ(steps(), 3) << "ticking one objective again counts again";
}

TEST_F(ToDoListTest, ATickWithNoInstructionBeforeItIsRefused) {
    // The step is still counted. Only the change of instruction is refused, with a log line.
    list().CheckMarksEnable(-5);
    runUntil(1.2);
    EXPECT_EQ(steps(), 1);
    EXPECT_TRUE(logged("ToDoList: there is no objective -5; the instructions stay as they are"));
    EXPECT_THAT(instructionsShown(), ElementsAre(true, false, false));
}

TEST_F(ToDoListTest, HidingTheListsObjectEndsItsTicks) {
    list().CheckMarksEnable(0);
    // By 0.5 s the step has been counted but the change due at 1.1 s is still waiting, so hiding
    // the object drops only the second half of the tick.
    runUntil(0.5);
    at("Script").setActive(false);
    runUntil(2);
    EXPECT_EQ(steps(), 1);
    EXPECT_THAT(instructionsShown(), ElementsAre(true, false, false));
}

TEST_F(ToDoListTest, WithoutALiveListATickIsAWarning) {
    at("Script").setActive(false);
    engine.destroy(component<ToDoList>("Script"));
    run(0.1);
    missions::tickObjective(1);
    EXPECT_TRUE(logged("ToDoList.toDoList is absent: CheckMarksEnable(1) is skipped"));
}

}  // namespace
}  // namespace game
