// The doors and gates: each shows its button while the wolf's door-sensing collider stands
// in its volume and moves with its own states and sounds when the button is used.

#include "platform/log/log.h"
#include "platform/ui/toggle.h"
#include "world/crate_door.h"
#include "world/lawn_door.h"
#include "world/open_gate.h"
#include "world_fixture.h"

#include <functional>

namespace game::world_test {
namespace {

using Strings = std::vector<std::string>;

// Doors are built bare, without templates, and wired by hand to the button and animator of the
// base fixture. Three bodies play the visitors: two tagged "Animal", to show what happens when
// they overlap, and one tagged "PlayerWolf", which the doors must ignore. Tests enter, leave and
// press, then read the animator state, the button and the sounds; each read of the sounds yields
// those played since the read before.
class DoorsTest : public WorldTest {
protected:
    DoorsTest() : wolf(body("DoorSense", "Animal")), cub(body("CubSense", "Animal")), stranger(body("Fox", "PlayerWolf")) {}

    // Works for a class that has the doorBtn and doorAnim fields. The state list must name the
    // states the gate will play, since the tests compare the animator's current state with them.
    // The lawn and crate doors name their fields differently and are wired in the tests.
    template <class Gate>
    Gate& gate(Strings states) {
        Gate& g = door<Gate>("Gate", std::move(states));
        g.doorBtn = button;
        g.doorAnim = animator;
        return g;
    }

    platform::Collider& wolf;
    platform::Collider& cub;
    platform::Collider& stranger;
};

// What every door shares: only "Animal" shows and hides the button, and exits are not counted.
TEST_F(DoorsTest, EveryDoorShowsItsButtonForAnAnimalAndAnyExitHidesIt) {
    // Each case holds a factory rather than a finished door, so a door is built only when its turn
    // comes and the shared button and animator serve one case at a time.
    struct Case {
        const char* type;
        std::function<platform::Component&()> make;
    };
    // The return type is written out on each lambda because it would otherwise be deduced as a
    // plain value, not a reference to the door that was made.
    const std::vector<Case> cases = {
        {"OpenGate", [&]() -> platform::Component& { return gate<OpenGate>({"Idle", "Gate-Open", "Gate-Close"}); }},
        {"OpenGate2", [&]() -> platform::Component& { return gate<OpenGate2>({"Idle", "Gate-Open", "Gate-Close"}); }},
        {"OpenGateCastle", [&]() -> platform::Component& { return gate<OpenGateCastle>({"Idle", "CastleGateO", "CastleGateC"}); }},
        {"OpenGateHouse", [&]() -> platform::Component& { return gate<OpenGateHouse>({"Idle", "HouseDoor O"}); }},
        {"LawnDoor", [&]() -> platform::Component& {
             LawnDoor& d = door<LawnDoor>("Lawn", {"Idle", "DoorOpen", "DoorClose"});
             d.lawnDoorBtn = button;
             d.door = animator;
             return d;
         }},
        {"CrateDoor", [&]() -> platform::Component& {
             CrateDoor& d = door<CrateDoor>("Crate", {"Idle", "GateOpen", "GateClose"});
             d.CrateDoorBtn = button;
             d.doorC = animator;
             return d;
         }},
    };
    for (const Case& c : cases) {
        platform::Component& d = c.make();
        enter(d, stranger);
        EXPECT_FALSE(buttonShown()) << c.type << ": a body not tagged \"Animal\" is ignored";
        enter(d, wolf);
        EXPECT_TRUE(buttonShown()) << c.type;
        // With wolf and cub both inside, the cub's exit hides the button. A door that counted its
        // visitors would still show it, so this pins the uncounted behaviour.
        enter(d, cub);
        leave(d, cub);
        EXPECT_FALSE(buttonShown()) << c.type << ": one leaving hides it although the other is inside";
        enter(d, wolf);
        // The exit of a body with another tag must not hide the button, so the tag is tested on
        // leaving as well as on entering.
        leave(d, stranger);
        EXPECT_TRUE(buttonShown()) << c.type;
        leave(d, wolf);
        EXPECT_FALSE(buttonShown()) << c.type;
    }
}

TEST_F(DoorsTest, GatesSwingOpenAndShutInTurnWithTheirSounds) {
    // pressHides marks the gate whose press hides its own button; of these three that is the
    // castle gate alone.
    struct Case {
        const char* type;
        // Returning OpenGate& lets one loop press all three kinds through the base class, which
        // compiles only while the other two derive from it.
        std::function<OpenGate&()> make;
        const char* open;
        const char* close;
        bool pressHides;
    };
    const std::vector<Case> cases = {
        {"OpenGate", [&]() -> OpenGate& { return gate<OpenGate>({"Idle", "Gate-Open", "Gate-Close"}); }, "Gate-Open", "Gate-Close", false},
        {"OpenGate2", [&]() -> OpenGate& { return gate<OpenGate2>({"Idle", "Gate-Open", "Gate-Close"}); }, "Gate-Open", "Gate-Close", false},
        {"OpenGateCastle", [&]() -> OpenGate& { return gate<OpenGateCastle>({"Idle", "CastleGateO", "CastleGateC"}); },
         "CastleGateO", "CastleGateC", true},
    };
    for (const Case& c : cases) {
        OpenGate& g = c.make();
        enter(g, wolf);
        g.OpenGateButton();
        EXPECT_EQ(animator->currentState(), c.open) << c.type;
        EXPECT_EQ(sounds(), Strings{"DoorOpen"}) << c.type;
        EXPECT_EQ(buttonShown(), !c.pressHides) << c.type;
        if (c.pressHides) {
            // After a press has hidden the button, an entry by the wrong tag must not bring it
            // back; the wolf's own exit and entry do.
            enter(g, stranger);
            EXPECT_FALSE(buttonShown()) << c.type << ": the button stays hidden until the wolf comes back";
            leave(g, wolf);
            enter(g, wolf);
            EXPECT_TRUE(buttonShown()) << c.type;
        }
        // Presses alternate: the first opened the gate, this one shuts it and the next opens it
        // again. Three presses are needed to show that the turn flips back and does not stop after
        // one round.
        g.OpenGateButton();
        EXPECT_EQ(animator->currentState(), c.close) << c.type;
        EXPECT_EQ(sounds(), Strings{"DoorClose"}) << c.type;
        g.OpenGateButton();
        EXPECT_EQ(animator->currentState(), c.open) << c.type;
        EXPECT_EQ(sounds(), Strings{"DoorOpen"}) << c.type;
    }
}

TEST_F(DoorsTest, TheHouseDoorOnlyOpensAndEachPressHidesTheButton) {
    OpenGateHouse& d = gate<OpenGateHouse>({"Idle", "HouseDoor O"});
    enter(d, wolf);
    d.OpenGateButton();
    EXPECT_EQ(animator->currentState(), "HouseDoor O");
    EXPECT_EQ(sounds(), Strings{"DoorOpen"});
    EXPECT_FALSE(buttonShown());
    // A fresh entry shows the button again even though no exit was delivered in between.
    enter(d, wolf);
    EXPECT_TRUE(buttonShown());
    // The state name is the same before and after the second press, so only the play count can
    // tell a replay from a press that did nothing.
    const unsigned starts = animator->playCount();
    d.OpenGateButton();
    EXPECT_EQ(animator->currentState(), "HouseDoor O");
    EXPECT_EQ(animator->playCount(), starts + 1) << "the opening plays again";
    EXPECT_EQ(sounds(), Strings{"DoorOpen"});
}

TEST_F(DoorsTest, TheLawnDoorFollowsItsToggleAndStaysOpenWhenTheWolfWalksAway) {
    LawnDoor& d = door<LawnDoor>("Lawn", {"Idle", "DoorOpen", "DoorClose"});
    d.lawnDoorBtn = button;
    d.door = animator;
    auto& toggle = button->addComponent<platform::ui::Toggle>();
    // The listener receives the sender as a plain Component, so it is cast back to the Toggle that
    // BtnFunctionDoor takes. With this wiring a setIsOn that changes the value moves the door
    // without a direct call.
    toggle.onValueChanged.addListener([&d](platform::Component* sender) {
        d.BtnFunctionDoor(dynamic_cast<platform::ui::Toggle*>(sender));
    });
    enter(d, wolf);
    toggle.setIsOn(true);
    EXPECT_EQ(animator->currentState(), "DoorOpen");
    EXPECT_EQ(sounds(), Strings{"MainDoorO"});
    leave(d, wolf);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(animator->currentState(), "DoorOpen") << "walking away leaves it open";
    EXPECT_TRUE(sounds().empty());
    enter(d, wolf);
    EXPECT_TRUE(buttonShown());
    // Hiding the button leaves the toggle's value alone. That matters for the next step: because
    // it is still on, switching it off is a real change and shuts the door.
    EXPECT_TRUE(toggle.isOn()) << "the toggle shows its last state";
    toggle.setIsOn(false);
    EXPECT_EQ(animator->currentState(), "DoorClose");
    EXPECT_EQ(sounds(), Strings{"MainDoorC"});

    // Without a toggle there is no value to follow, so the call logs an error and the door keeps
    // its state.
    d.BtnFunctionDoor(nullptr);
    EXPECT_TRUE(platform::Log::contains("LawnDoor on Lawn: BtnFunctionDoor was called without its toggle"));
    EXPECT_EQ(animator->currentState(), "DoorClose");
}

TEST_F(DoorsTest, TheCrateDoorTurnsOnEveryUseAndShutsWhenTheWolfLeaves) {
    CrateDoor& d = door<CrateDoor>("Crate", {"Idle", "GateOpen", "GateClose"});
    d.CrateDoorBtn = button;
    d.doorC = animator;
    // No listener is attached here; the steps below call the door directly, so each call is
    // exactly one use.
    auto& toggle = button->addComponent<platform::ui::Toggle>();
    enter(d, wolf);
    // The toggle's own state is not read: on, on again and off all just turn the door.
    struct Step {
        bool toggleOn;
        const char* state;
        const char* sound;
    };
    // The second step repeats the value of the first and still shuts the door, while the third
    // passes false and opens it. A door that read the toggle would fail on both.
    for (const Step& s : {Step{true, "GateOpen", "CrateDoorO"}, Step{true, "GateClose", "CrateDoorC"},
                          Step{false, "GateOpen", "CrateDoorO"}}) {
        // Set without notifying, so that changing the value cannot count as a use of its own.
        toggle.setIsOnWithoutNotify(s.toggleOn);
        d.BtnFunctionDoor(&toggle);
        EXPECT_EQ(animator->currentState(), s.state);
        EXPECT_EQ(sounds(), Strings{s.sound});
    }
    // The third step left the door open, so walking away has to shut it, unlike the lawn door,
    // which stays as it was.
    leave(d, wolf);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(animator->currentState(), "GateClose");
    EXPECT_EQ(sounds(), Strings{"CrateDoorC"});
    // Leaving with the door already shut shuts it again, with its sound.
    enter(d, wolf);
    const unsigned starts = animator->playCount();
    // The door is already in "GateClose", so the play count is what shows that the closing ran
    // again.
    leave(d, wolf);
    EXPECT_EQ(animator->playCount(), starts + 1);
    EXPECT_EQ(sounds(), Strings{"CrateDoorC"});
    // Null is accepted because the toggle is not read. The press opens the door, which shows that
    // shutting on exit also resets the turn; otherwise this press might shut it once more.
    d.BtnFunctionDoor(nullptr);
    EXPECT_EQ(animator->currentState(), "GateOpen") << "a press opens the shut door again";
}

TEST_F(DoorsTest, UnsetButtonsAndAnimatorsAreErrorsNamingTheFieldAndNothingElseChanges) {
    // The door is made without its button and animator being assigned, and with no states, so both
    // the entry and the press run into an unset field.
    OpenGate& g = door<OpenGate>("Gate", {});
    enter(g, wolf);
    g.OpenGateButton();
    EXPECT_TRUE(platform::Log::contains("OpenGate on Gate: doorBtn is not set; it cannot be shown"));
    EXPECT_TRUE(platform::Log::contains("OpenGate on Gate: doorAnim is not set; it cannot play \"Gate-Open\""));
    // The sound does not depend on the animator: it plays although the opening could not.
    EXPECT_EQ(sounds(), Strings{"DoorOpen"});
    CrateDoor& c = door<CrateDoor>("Crate", {});
    // An exit with no entry before it still tries to hide the button and shut the door, so both
    // errors appear.
    leave(c, wolf);
    EXPECT_TRUE(platform::Log::contains("CrateDoor on Crate: CrateDoorBtn is not set; it cannot be hidden"));
    EXPECT_TRUE(platform::Log::contains("CrateDoor on Crate: doorC is not set; it cannot play \"GateClose\""));
}

}  // namespace
}  // namespace game::world_test
