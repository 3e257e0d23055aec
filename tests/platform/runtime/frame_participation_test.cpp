// Per-frame participation: a component takes part in update, fixed update and late update
// by overriding them, the frame loop calls only those that do, and showing, hiding,
// enabling, disabling and destroying during a frame keep the lists right.

#include "support/engine_fixture.h"

#include "platform/content/registry.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Component;
using platform::GameObject;
using platform::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

struct Still : Component {
    void start() override { calls.push_back("start " + name()); }
};
struct Walks : Component {
    void update() override { calls.push_back("update " + name()); }
};
struct Steps : Component {
    void fixedUpdate() override { calls.push_back("fixed " + name()); }
};
struct Leans : Component {
    void lateUpdate() override { calls.push_back("late " + name()); }
};
struct Busy : Component {
    void fixedUpdate() override { calls.push_back("fixed " + name()); }
    void update() override { calls.push_back("update " + name()); }
    void lateUpdate() override { calls.push_back("late " + name()); }
};
struct Trots : Component {
    void update() override { calls.push_back("update " + name()); }
    void lateUpdate() override { calls.push_back("late " + name()); }
};
// Takes part through its base.
struct Scout : Walks {
    void start() override { calls.push_back("start " + name()); }
};

// In its update, does to its target what the test asks.
struct Meddler : Component {
    enum class Act { Nothing, Disable, Enable, Hide, Destroy, DestroyItself };
    Act act = Act::Nothing;
    Ref<Component> target;
    void update() override {
        calls.push_back("update " + name());
        switch (std::exchange(act, Act::Nothing)) {
        case Act::Nothing: break;
        case Act::Disable: target->setEnabled(false); break;
        case Act::Enable: target->setEnabled(true); break;
        case Act::Hide: target->gameObject().setActive(false); break;
        case Act::Destroy: engine().destroy(target->gameObject()); break;
        case Act::DestroyItself: engine().destroy(*this); break;
        }
    }
    void lateUpdate() override { calls.push_back("late " + name()); }
};

class FrameParticipationTest : public testing_support::EngineTest {
protected:
    FrameParticipationTest() { calls.clear(); }
    std::size_t listed(std::uint8_t hook) const { return engine.frameListLength(hook); }
};

constexpr auto kUpdate = Component::kUpdateHook;
constexpr auto kFixed = Component::kFixedUpdateHook;
constexpr auto kLate = Component::kLateUpdateHook;

TEST_F(FrameParticipationTest, ATypeDeclaresTheHooksItOverrides) {
    struct Case {
        const char* type;
        std::uint8_t declared, expected;
    };
    const Case cases[] = {
        {"Component", Component::frameHooksOf<Component>(), 0},
        {"Still", Component::frameHooksOf<Still>(), 0},
        {"Walks", Component::frameHooksOf<Walks>(), kUpdate},
        {"Steps", Component::frameHooksOf<Steps>(), kFixed},
        {"Leans", Component::frameHooksOf<Leans>(), kLate},
        {"Busy", Component::frameHooksOf<Busy>(), kUpdate | kFixed | kLate},
        {"Scout", Component::frameHooksOf<Scout>(), kUpdate},
    };
    for (const Case& c : cases) EXPECT_EQ(c.declared, c.expected) << c.type;
}

TEST_F(FrameParticipationTest, TheFrameLoopCallsOnlyWhatDeclaredAHook) {
    for (int i = 0; i < 1000; ++i) engine.createObject("Still " + std::to_string(i)).addComponent<Still>();
    engine.createObject("Walks").addComponent<Walks>();
    engine.createObject("Steps").addComponent<Steps>();
    engine.createObject("Leans").addComponent<Leans>();
    engine.createObject("Busy").addComponent<Busy>();
    engine.createObject("Scout").addComponent<Scout>();
    engine.setFixedDeltaTime(1.0 / 60);  // a fixed step every frame
    engine.tick();
    EXPECT_EQ(listed(kUpdate), 3u);
    EXPECT_EQ(listed(kFixed), 2u);
    EXPECT_EQ(listed(kLate), 2u);

    calls.clear();
    engine.tick();
    EXPECT_THAT(calls, ElementsAre("fixed Steps", "fixed Busy", "update Walks", "update Busy", "update Scout",
                                   "late Leans", "late Busy"));
}

TEST_F(FrameParticipationTest, ComponentsMadeByTheRegistryDeclareTheirTypesHooks) {
    engine.registry().component<Still>("Still");
    engine.registry().component<Busy>("Busy");
    EXPECT_EQ(engine.registry().create("Still")->frameHooks(), 0);
    EXPECT_EQ(engine.registry().create("Busy")->frameHooks(), kUpdate | kFixed | kLate);
}

TEST_F(FrameParticipationTest, AComponentAddedWithoutItsTypeMissesNoHook) {
    GameObject& a = engine.createObject("A");
    std::unique_ptr<Component> walks = std::make_unique<Walks>();
    a.addComponent(std::move(walks));
    // As its own type, through a pointer made elsewhere.
    GameObject& b = engine.createObject("B");
    b.addComponent(std::make_unique<Leans>());
    engine.tick();
    EXPECT_THAT(calls, ElementsAre("update A", "late B"));
    EXPECT_EQ(listed(kUpdate), 1u);
    EXPECT_EQ(listed(kFixed), 1u);  // A's type was not known: it is on every list
    EXPECT_EQ(listed(kLate), 2u);
}

TEST_F(FrameParticipationTest, ChangesDuringAFrameTakeEffectInTheRightFrame) {
    // The meddler's update comes first; the target's hooks come after it in each list.
    struct Step {
        Meddler::Act act;
        std::vector<std::string> frame;  // the calls of that frame
        std::size_t updaters;            // on the update list after it
    };
    const Step steps[] = {
        // Disabled before its turn: it is not called that frame, nor after.
        {Meddler::Act::Disable, {"update M", "late M"}, 1},
        {Meddler::Act::Nothing, {"update M", "late M"}, 1},
        // Enabled during the update pass: it joins that list from the next frame, the late
        // list, still to come, at once.
        {Meddler::Act::Enable, {"update M", "late M", "late T"}, 2},
        {Meddler::Act::Nothing, {"update M", "update T", "late M", "late T"}, 2},
        // Hidden: all its hooks stop at once.
        {Meddler::Act::Hide, {"update M", "late M"}, 1},
    };
    auto& meddler = engine.createObject("M").addComponent<Meddler>();
    meddler.target = engine.createObject("T").addComponent<Trots>();
    engine.tick();
    for (const Step& step : steps) {
        meddler.act = step.act;
        calls.clear();
        engine.tick();
        EXPECT_EQ(calls, step.frame) << "after act " << int(step.act);
        EXPECT_EQ(listed(kUpdate), step.updaters) << "after act " << int(step.act);
    }
    meddler.target->gameObject().setActive(true);
    calls.clear();
    engine.tick();
    EXPECT_THAT(calls, ElementsAre("update M", "update T", "late M", "late T"));
}

TEST_F(FrameParticipationTest, DestroyedDuringAFrameItRunsThatFrameOutAndIsNeverCalledAgain) {
    auto& meddler = engine.createObject("M").addComponent<Meddler>();
    meddler.target = engine.createObject("T").addComponent<Trots>();
    engine.tick();

    meddler.act = Meddler::Act::Destroy;
    calls.clear();
    engine.tick();
    // Destruction comes at the end of the frame, as it does for one asked for between frames.
    EXPECT_THAT(calls, ElementsAre("update M", "update T", "late M", "late T"));
    EXPECT_FALSE(meddler.target);
    EXPECT_EQ(listed(kUpdate), 1u);
    EXPECT_EQ(listed(kLate), 1u);
    EXPECT_EQ(listed(kFixed), 0u);

    meddler.act = Meddler::Act::DestroyItself;
    calls.clear();
    engine.tick();
    EXPECT_THAT(calls, ElementsAre("update M", "late M"));
    calls.clear();
    engine.advance(0.1);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(listed(kUpdate), 0u);
    EXPECT_EQ(listed(kLate), 0u);
}

}  // namespace
