// The animal character controller keeps the stance and the state it was last given and
// refuses ids outside its numbering.

#include "platform/character/animal_controller.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

class AnimalControllerTest : public testing_support::EngineTest {
protected:
    // Made on the first call, so each test starts with a fresh controller. The log texts expected
    // below contain the object's name, Wolf.
    AnimalController& controller() {
        if (!controller_) controller_ = &engine.createObject("Wolf").addComponent<AnimalController>();
        return *controller_;
    }
    AnimalController* controller_ = nullptr;
};

TEST_F(AnimalControllerTest, KeepsTheLastStanceAndState) {
    EXPECT_EQ(controller().stance(), 0);
    EXPECT_EQ(controller().state(), AnimalController::Idle);
    controller().setStance(2);
    controller().activateState(AnimalController::Death);
    EXPECT_EQ(controller().stance(), 2);
    // Compared with the plain number, so renumbering Death would fail here even if the names still
    // agreed.
    EXPECT_EQ(controller().state(), 10);
}

TEST_F(AnimalControllerTest, IdsOutsideTheNumberingAreRefused) {
    controller().activateState(AnimalController::Swim);
    // 9 is a gap inside the numbering, 11 lies past its end and -1 before its start. Swim is set
    // first because it is not the default, so a refusal that fell back to Idle would show.
    for (int id : {9, 11, -1}) {
        controller().activateState(id);
        EXPECT_EQ(controller().state(), AnimalController::Swim) << id;
        EXPECT_TRUE(Log::contains(fmt::format("AnimalController on Wolf: there is no state {}", id)));
    }
    controller().setStance(3);
    controller().setStance(-2);
    EXPECT_EQ(controller().stance(), 3);
    EXPECT_TRUE(Log::contains("AnimalController on Wolf: stance -2 refused (stance ids are 0 or more)"));
}

TEST_F(AnimalControllerTest, EveryStateOfTheNumberingIsAccepted) {
    // The whole numbering, which runs from 0 to 10 without 9.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
        controller().activateState(id);
        EXPECT_EQ(controller().state(), id);
    }
}

}  // namespace
}  // namespace platform
