// The animator model: states played by name with a default, unknown states refused with a
// warning, the state kept while hidden, parameters by name and by id, and triggers.

#include "support/engine_fixture.h"

#include "platform/anim/animator.h"

#include <string>
#include <vector>

namespace {

using platform::Animator;
using platform::GameObject;

class AnimatorTest : public testing_support::EngineTest {
protected:
    // The fields are filled in after the component is added, and tests ask for the state without a
    // tick in between, so the default has to follow the fields as they stand and not as they were
    // on adding.
    Animator& animatorOn(const std::string& name, std::vector<std::string> states, std::string defaultState = "") {
        auto& a = engine.createObject(name).addComponent<Animator>();
        a.states = std::move(states);
        a.defaultState = std::move(defaultState);
        return a;
    }
};

TEST_F(AnimatorTest, DefaultStateIsTheNamedOneOrTheFirst) {
    struct Case {
        std::vector<std::string> states;
        std::string defaultState;
        std::string current;
    };
    // A named default wins over the first state, and it counts even when the list is empty. With
    // neither, the current state is the empty string and not an error.
    const Case cases[] = {
        {{"Rab_Run", "Death"}, "", "Rab_Run"},
        {{"Rab_Run", "Death"}, "Death", "Death"},
        {{}, "CamIdle", "CamIdle"},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        auto& a = animatorOn("Actor", c.states, c.defaultState);
        EXPECT_EQ(a.currentState(), c.current);
    }
}

TEST_F(AnimatorTest, PlaySwitchesToKnownStatesAndWarnsAboutUnknownOnes) {
    auto& rabbit = animatorOn("Rabbit", {"Rab_Run", "Death"});
    rabbit.play("Death");
    EXPECT_EQ(rabbit.currentState(), "Death");
    EXPECT_TRUE(rabbit.isInState("Death"));
    // A refused name changes nothing but the log: the animal stays in the state it had, and the
    // warning names the object, the unknown state and the state kept.
    rabbit.play("Fly");
    EXPECT_EQ(rabbit.currentState(), "Death");
    EXPECT_TRUE(platform::Log::contains("'Rabbit' has no animator state 'Fly'; it stays in 'Death'"));

    auto& fade = animatorOn("FadeCam3", {}, "");
    fade.play("CamFadeIn");
    EXPECT_EQ(fade.currentState(), "CamFadeIn") << "with no states named, any state is accepted";

    // The default here is missing from the list on purpose. Moving to Wolfr_Idle first makes the
    // return to Wolfr_Sit a real switch, not the state it began in.
    auto& pack = animatorOn("Wolf", {"Wolfr_Idle"}, "Wolfr_Sit");
    pack.play("Wolfr_Idle");
    pack.play("Wolfr_Sit");
    EXPECT_EQ(pack.currentState(), "Wolfr_Sit") << "the named default is a state too";
}

TEST_F(AnimatorTest, StateIsKeptWhileTheObjectIsHidden) {
    GameObject& pack = engine.createObject("Pack");
    // The animator sits on a child, so hiding the parent tests a hidden state that is inherited.
    // Ticks pass both hidden and shown, as either change could reset it.
    auto& wolf = engine.createObject("Wolf", &pack).addComponent<Animator>();
    wolf.states = {"Wolfr_Idle", "Wolfr_Turn_Left"};
    wolf.play("Wolfr_Turn_Left");
    pack.setActive(false);
    engine.tick();
    pack.setActive(true);
    engine.tick();
    EXPECT_EQ(wolf.currentState(), "Wolfr_Turn_Left");
}

TEST_F(AnimatorTest, ParametersByNameAndByIdAreTheSame) {
    auto& kitten = animatorOn("Kitten", {});
    // Ids come from a static function of the name, so one can be worked out once and used on any
    // animator. Text literals and strings must give the same id.
    const int speed = Animator::stringToHash("Speed");
    EXPECT_EQ(speed, Animator::stringToHash(std::string("Speed")));
    EXPECT_NE(speed, Animator::stringToHash("Direction"));

    kitten.setFloat("Speed", 0.75f);
    kitten.setFloat(Animator::stringToHash("Direction"), -1.0f);
    kitten.setInteger("Lives", 3);
    kitten.setBool("Grounded", true);
    // Each value is read the other way from how it was set, by id if set by name and the reverse,
    // which shows that both reach the same slot.
    EXPECT_EQ(kitten.getFloat(speed), 0.75f);
    EXPECT_EQ(kitten.getFloat("Direction"), -1.0f);
    EXPECT_EQ(kitten.getInteger(Animator::stringToHash("Lives")), 3);
    EXPECT_TRUE(kitten.getBool("Grounded"));
    // Reading a parameter that was never set gives zero or false and needs no declaration first.
    EXPECT_EQ(kitten.getFloat("Unset"), 0.0f);
    EXPECT_EQ(kitten.getInteger("Speed"), 0) << "each kind of parameter is its own";
    EXPECT_FALSE(kitten.getBool("Unset"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilResetOrConsumed) {
    auto& kitten = animatorOn("Kitten", {});
    const int jump = Animator::stringToHash("Jump");
    EXPECT_FALSE(kitten.isTriggerSet("Jump"));
    kitten.setTrigger(jump);
    // Frames alone must not clear a trigger: it waits until something consumes or resets it.
    engine.runFrames(3);
    EXPECT_TRUE(kitten.isTriggerSet("Jump"));
    // Consuming tells whether the trigger was set and clears it in the same call, so a second
    // consume returns false.
    EXPECT_TRUE(kitten.consumeTrigger("Jump"));
    EXPECT_FALSE(kitten.isTriggerSet(jump));
    EXPECT_FALSE(kitten.consumeTrigger(jump));
    kitten.setTrigger("Jump");
    kitten.resetTrigger("Jump");
    EXPECT_FALSE(kitten.isTriggerSet("Jump"));
}

TEST_F(AnimatorTest, SceneStatesAndOperationsByName) {
    writeContent("level.json", R"({"objects": [
      {"name": "Rabbit", "components": [{"type": "Animator", "fields": {"states": ["Rab_Run", "Death"]}}]},
      {"name": "Dead", "components": [{"type": "Animator", "fields": {"defaultState": "Death"}}]}]})");
    // The test stops here if the scene does not load, because the lines below use the found
    // objects without checking for null.
    ASSERT_NE(engine.scenes().loadSceneNow("level.json"), nullptr);
    auto& rabbit = *engine.find("Rabbit")->getComponent<Animator>();
    EXPECT_EQ(rabbit.currentState(), "Rab_Run");
    EXPECT_EQ(engine.find("Dead")->getComponent<Animator>()->currentState(), "Death");

    const platform::TypeInfo& type = *engine.registry().find("Animator");
    // Operations are looked up by name and take their argument as a string, with no call to the
    // animator's own methods, so the names and argument types registered for them are under test
    // too.
    type.operation("Play")->invoke(rabbit, std::string("Death"));
    type.operation("SetTrigger")->invoke(rabbit, std::string("Jump"));
    EXPECT_EQ(rabbit.currentState(), "Death");
    EXPECT_TRUE(rabbit.isTriggerSet("Jump"));
    type.operation("ResetTrigger")->invoke(rabbit, std::string("Jump"));
    EXPECT_FALSE(rabbit.isTriggerSet("Jump"));
    EXPECT_EQ(engine.registry().writeField(rabbit, *type.field("states"), type),
              nlohmann::json::array({"Rab_Run", "Death"}));
}

}  // namespace

namespace {

TEST_F(AnimatorTest, AStateParameterPicksTheStateByItsPlaceInTheList) {
    Animator& a = animatorOn("Bear", {"Idle", "Walk", "Run"});
    a.stateParameter = "number";
    // Places count from zero, so 2 picks the third state, "Run".
    a.setInteger("number", 2);
    EXPECT_EQ(a.currentState(), "Run");
    // The count of starts is compared because the state's name would look the same whether or not
    // it had been started over.
    const unsigned starts = a.playCount();
    a.setInteger("number", 2);
    EXPECT_EQ(a.playCount(), starts) << "the state it is in is not started over";
    // The list has places 0 to 2. A number outside it is still stored and can be read back, but
    // the state stays as it was.
    for (int outside : {3, -1, 12}) {
        a.setInteger("number", outside);
        EXPECT_EQ(a.currentState(), "Run") << outside;
        EXPECT_EQ(a.getInteger("number"), outside);
    }
    // Zero would pick "Idle" if this were the parameter named in stateParameter.
    a.setInteger("speed", 0);
    EXPECT_EQ(a.currentState(), "Run") << "other parameters pick nothing";
}

}  // namespace
