// The order in which the engine calls components: wake, enable, start, the frame hooks,
// disable and destroy, and how showing, hiding and destroying objects drives them.

#include "support/engine_fixture.h"

#include "platform/content/registry.h"
#include "platform/physics/collider.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::Ref;
using testing::ElementsAre;

// The recorders and the phase hooks below write to this one list, so it shows how their calls
// interleave. It outlives a single test, which is why the fixture empties it first.
std::vector<std::string> calls;

// Writes every hook it receives, as "hook name", into calls.
struct Recorder : platform::Component {
    std::string label;
    Ref<GameObject> showOnWake;  // shown from inside this component's wake
    // The call is recorded before showOnWake is shown, so what that object does on being shown
    // lands between "wake A" and "enable A". An empty reference is skipped.
    void wake() override {
        calls.push_back("wake " + label);
        if (showOnWake) showOnWake->setActive(true);
    }
    void onEnable() override { calls.push_back("enable " + label); }
    void start() override { calls.push_back("start " + label); }
    void update() override { calls.push_back("update " + label); }
    void lateUpdate() override { calls.push_back("late " + label); }
    void onDisable() override { calls.push_back("disable " + label); }
    void onDestroy() override { calls.push_back("destroy " + label); }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    // Registering the type by name is what lets scene JSON build a Recorder; the field names must
    // match the keys under "fields" in the scene text.
    LifecycleTest() {
        calls.clear();
        engine.registry()
            .component<Recorder>("Recorder")
            .field("label", &Recorder::label)
            .field("showOnWake", &Recorder::showOnWake);
    }
    // The label goes in before addComponent, because adding to a visible object runs wake and
    // onEnable inside that call. The object owns the component from then on, and the returned
    // reference holds until the component is destroyed.
    Recorder& recorder(GameObject& object, std::string label) {
        auto r = std::make_unique<Recorder>();
        r->label = std::move(label);
        return static_cast<Recorder&>(object.addComponent(std::move(r)));
    }
};

TEST_F(LifecycleTest, CreatedObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& a = engine.createObject("A");
    recorder(a, "A");
    EXPECT_THAT(calls, ElementsAre("wake A", "enable A"));
    engine.tick();
    engine.tick();
    // Two frames give two pairs of update and late but one start, just ahead of the first update.
    EXPECT_THAT(calls, ElementsAre("wake A", "enable A", "start A", "update A", "late A", "update A", "late A"));
}

TEST_F(LifecycleTest, SceneWakesEveryObjectInFileOrderBeforeAnyStarts) {
    // B is hidden in the file and shown from A's wake: it wakes inside A's wake, and C,
    // later in the file, still wakes before anything starts.
    writeContent("scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "fields": {"label": "A", "showOnWake": "@/B"}}]},
        {"name": "B", "active": false, "components": [{"type": "Recorder", "fields": {"label": "B"}}]},
        {"name": "C", "children": [{"name": "D", "components": [{"type": "Recorder", "fields": {"label": "D"}}]}],
         "components": [{"type": "Recorder", "fields": {"label": "C"}}]}
    ]})");
    ASSERT_NE(engine.scenes().loadSceneNow("scene.json"), nullptr);
    // A's wake shows B, so B's wake and enable finish while A is still inside its own wake. That
    // needs the reference "@/B" filled in before A wakes. C comes before its child D.
    EXPECT_THAT(calls, ElementsAre("wake A", "wake B", "enable B", "enable A", "wake C", "enable C", "wake D",
                                   "enable D"));
    calls.clear();
    engine.tick();
    // Starts and updates follow the order in which the components were enabled.
    EXPECT_THAT(calls, ElementsAre("start B", "start A", "start C", "start D", "update B", "update A", "update C",
                                   "update D", "late B", "late A", "late C", "late D"));
}

TEST_F(LifecycleTest, HiddenObjectWakesOnlyWhenFirstShown) {
    GameObject& parent = engine.createObject("Parent");
    parent.setActive(false);
    GameObject& child = engine.createObject("Child", &parent);
    recorder(child, "child");
    EXPECT_TRUE(calls.empty());
    // The child's own flag stays true; activeInHierarchy is false because it takes the hidden
    // parent into account.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    EXPECT_THAT(calls, ElementsAre("wake child", "enable child"));
    // Hiding and showing again brings disable and enable but no second wake.
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_THAT(calls, ElementsAre("wake child", "enable child", "disable child", "enable child"));
}

TEST_F(LifecycleTest, DisabledComponentWakesButIsNotEnabledOrUpdated) {
    GameObject& a = engine.createObject("A");
    // Hidden first, so that the component can be switched off before it wakes. Added to a visible
    // object, it would have been enabled inside addComponent.
    a.setActive(false);
    auto& r = recorder(a, "A");
    r.setEnabled(false);
    a.setActive(true);
    engine.tick();
    // Waking depends on the object being shown, not on the component's own switch; start and the
    // frame hooks wait until the component is enabled.
    EXPECT_THAT(calls, ElementsAre("wake A"));
    r.setEnabled(true);
    engine.tick();
    EXPECT_THAT(calls, ElementsAre("wake A", "enable A", "start A", "update A", "late A"));
}

TEST_F(LifecycleTest, DestroyedObjectReadsEmptyAtOnceAndGoesAtTheEndOfTheFrame) {
    GameObject& a = engine.createObject("A");
    GameObject& child = engine.createObject("Child", &a);
    auto& r = recorder(child, "child");
    Ref<GameObject> refA(a);
    Ref<Recorder> refR(r);
    engine.tick();
    calls.clear();

    // Destroying the root takes the child and its recorder along, so refR empties too although
    // neither was named. Their hooks wait for the end of the frame.
    engine.destroy(a);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refR);
    EXPECT_EQ(engine.find("A"), nullptr);
    EXPECT_TRUE(calls.empty());
    engine.tick();
    // The last frame still ran it; destruction came at the end.
    EXPECT_THAT(calls, ElementsAre("update child", "late child", "disable child", "destroy child"));
    EXPECT_TRUE(engine.scenes().activeScene()->roots().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject& a = engine.createObject("A");
    auto& r = recorder(a, "A");
    // The component is marked before its first frame, yet that frame still gives it start, update
    // and lateUpdate before disable and destroy.
    engine.destroy(r);
    engine.tick();
    EXPECT_THAT(calls, ElementsAre("wake A", "enable A", "start A", "update A", "late A", "disable A", "destroy A"));
    EXPECT_TRUE(a.components().empty());
    EXPECT_EQ(engine.find("A"), &a);
}

TEST_F(LifecycleTest, ObjectDestroyedWithItsParentInTheSameFrameGoesOnce) {
    GameObject& a = engine.createObject("A");
    GameObject& child = engine.createObject("Child", &a);
    recorder(child, "child");
    // The child is now due to go twice, by its own request and as part of its parent. It must
    // still be told once, hence the exact count below.
    engine.destroy(child);
    engine.destroy(a);
    engine.tick();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "destroy child"), 1);
}

TEST_F(LifecycleTest, ObjectThatRemovesItselfInItsWakeWakesNothingElse) {
    // A second copy of something that must exist once removes itself as it wakes.
    struct Single : platform::Component {
        void wake() override {
            calls.push_back("wake single");
            // This marks the object in the middle of its own waking, so the engine has to notice
            // it before moving on to the next component or child.
            engine().destroy(gameObject());
        }
    };
    GameObject& parent = engine.createObject("Copy");
    // Hidden while it is built, so that one setActive(true) wakes the whole tree, beginning with
    // Single, which was added first.
    parent.setActive(false);
    parent.addComponent<Single>();
    recorder(parent, "after");
    recorder(engine.createObject("Child", &parent), "child");
    parent.setActive(true);
    engine.tick();
    // Neither "after" nor "child" appears, not even with a destroy call: a component that has not
    // woken gets no farewell hooks.
    EXPECT_THAT(calls, ElementsAre("wake single"));
    EXPECT_EQ(engine.find("Copy"), nullptr);
}

TEST_F(LifecycleTest, ComponentThatSkipsAHookLeavesThatFrameList) {
    struct OnlyUpdates : platform::Component {
        int updates = 0;
        void update() override { ++updates; }
    };
    GameObject& a = engine.createObject("A");
    auto& c = a.addComponent<OnlyUpdates>();
    engine.runFrames(3);
    EXPECT_EQ(c.updates, 3);
    // Leaving the update list must not be permanent: 3 frames enabled, 2 disabled and 2 enabled
    // again count 3, still 3, then 5.
    c.setEnabled(false);
    engine.runFrames(2);
    EXPECT_EQ(c.updates, 3);
    c.setEnabled(true);
    engine.runFrames(2);
    EXPECT_EQ(c.updates, 5);
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStepOfGameTime) {
    struct Stepper : platform::Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto& s = engine.createObject("A").addComponent<Stepper>();
    engine.advance(1.0);
    EXPECT_EQ(s.steps, 50);  // 1 s in steps of 0.02 s
    // At scale 0 game time stands still, so another second of frames adds no fixed step.
    engine.setTimeScale(0);
    engine.advance(1.0);
    EXPECT_EQ(s.steps, 50);
}

TEST_F(LifecycleTest, ContactsReachBothObjectsEvenDisabledComponents) {
    struct Toucher : platform::Component {
        std::vector<std::string> seen;
        void onContactBegin(platform::Collider& other) override { seen.push_back("begin " + other.name()); }
        void onContactEnd(platform::Collider& other) override { seen.push_back("end " + other.name()); }
    };
    GameObject& gate = engine.createObject("Gate");
    auto& trigger = gate.addComponent<platform::Collider>();
    trigger.isTrigger = true;
    auto& gateToucher = gate.addComponent<Toucher>();
    gateToucher.setEnabled(false);
    GameObject& wolf = engine.createObject("Wolf");
    auto& body = wolf.addComponent<platform::Collider>();
    auto& wolfToucher = wolf.addComponent<Toucher>();

    // One delivery tells both sides, and each gets the other's collider. The gate's toucher hears
    // it although it is disabled.
    platform::deliverContact(trigger, body, platform::ContactPhase::Begin);
    platform::deliverContact(trigger, body, platform::ContactPhase::End);
    EXPECT_THAT(gateToucher.seen, ElementsAre("begin Wolf", "end Wolf"));
    EXPECT_THAT(wolfToucher.seen, ElementsAre("begin Gate", "end Gate"));

    gate.setActive(false);
    // Hiding the whole object does cut it off, unlike disabling the component, so the count stays
    // at the 2 earlier events.
    platform::deliverContact(trigger, body, platform::ContactPhase::Begin);
    EXPECT_EQ(gateToucher.seen.size(), 2u);
}

TEST_F(LifecycleTest, QuitIsJournalledAndShutdownTellsEveryComponent) {
    struct Quitter : platform::Component {
        bool told = false;
        void onQuit() override { told = true; }
    };
    auto& q = engine.createObject("A").addComponent<Quitter>();
    engine.requestQuit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(platform::Journal::count("quit"), 1u);
    // The request only sets the flag and writes the journal; onQuit comes with shutdown.
    EXPECT_FALSE(q.told);
    engine.shutdown();
    EXPECT_TRUE(q.told);
}

TEST_F(LifecycleTest, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    int ran = 0;
    // join returns after the work has been posted, so the 0 below shows that it waits for a frame
    // and not that the thread was slow. The increment happens inside tick on this thread, so ran
    // needs no lock.
    std::thread([&] { engine.postToMainThread([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    engine.tick();
    EXPECT_EQ(ran, 1);
}

TEST_F(LifecycleTest, FramePhasesRunInTheirOrderAmongTheComponentHooks) {
    using platform::FramePhase;
    // Registered out of order: the frame, not the registration, decides when each runs.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Render, "render"},          {FramePhase::LateUpdate, "late-update phase"},
        {FramePhase::Tweens, "tweens"},          {FramePhase::BeforeRender, "before-render"},
        {FramePhase::AfterUpdate, "after-update"}, {FramePhase::FixedStep, "fixed step"}};
    // name is copied into the hook because the loop variables are gone by the time tick runs it.
    for (auto [phase, name] : phases) engine.addPhaseHook(phase, [name] { calls.push_back(name); });
    recorder(engine.createObject("Wolf"), "wolf");
    // A fixed step as long as a 1/60 s frame puts one step in the tick. At 0.02 s per step, a
    // frame of about 0.0167 s would be too short to hold one.
    engine.setFixedDeltaTime(1.0 / 60);
    engine.tick();
    EXPECT_THAT(calls, ElementsAre("wake wolf", "enable wolf", "fixed step", "start wolf", "update wolf",
                                   "after-update", "tweens", "late wolf", "late-update phase", "before-render",
                                   "render"));

    calls.clear();
    engine.tickPaused();  // a paused frame still draws, and lays out what it draws
    EXPECT_THAT(calls, ElementsAre("before-render", "render"));
}

TEST_F(LifecycleTest, APhaseHookMayAddAndRemoveHooksWhileItRuns) {
    std::vector<std::string> ran;
    int self = 0;
    // self is captured by reference because its number is known only when addPhaseHook returns;
    // the hook runs later, in tick, and reads it then.
    self = engine.addPhaseHook(platform::FramePhase::Tweens, [&] {
        ran.push_back("first");
        // The hook goes on using its captures after this call, so the engine has to keep the
        // running function alive although it is removed, and cope with the additions that follow.
        engine.removePhaseHook(self);
        for (int i = 0; i < 64; ++i) engine.addPhaseHook(platform::FramePhase::Render, [] {});
        engine.addPhaseHook(platform::FramePhase::Tweens, [&] { ran.push_back("second"); });
    });
    engine.tick();
    engine.tick();
    // The first tick runs "first" and then "second", which joined the phase while it was under
    // way; the second tick runs "second" alone.
    EXPECT_THAT(ran, ElementsAre("first", "second", "second"));
}

}  // namespace
