// The scene-wiring components: scene loads and unloads by button, event lists raised at
// scene changes, at life-cycle moments, after a delay, and on trigger contacts.

#include "frontend/collider_actions.h"
#include "frontend/custom_actions.h"
#include "frontend/life_cycle_actions.h"
#include "frontend/scene_actions.h"
#include "frontend/scene_change.h"

#include "app/game_registry.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scenes/scene_manager.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using testing::ElementsAre;

// Notes what the event lists called, with the game time of each call.
class Recorder : public platform::Component {
public:
    // The lists are static because event lists call whichever Recorder the current scene holds,
    // while the tests read the notes without looking for that object.
    static inline std::vector<std::string> notes;
    static inline std::vector<double> times;
    void Note(const std::string& what) {
        notes.push_back(what);
        // Both lists grow in the same call, so times[i] belongs to notes[i].
        times.push_back(engine().time());
    }
};

class ActionsTest : public testing_support::EngineTest {
protected:
    // Scene text names component types and event calls as strings, so the types and the Note
    // operation are registered before a test loads anything. The static lists outlive a test in
    // the same process and are emptied here.
    ActionsTest() {
        app::registerGameComponents(engine.registry());
        engine.registry().component<Recorder>("Recorder").op("Note", &Recorder::Note);
        Recorder::notes.clear();
        Recorder::times.clear();
    }

    // The text passes through fmt, so doubled braces come out single. note("custom") gives
    // [{"call": "@/Recorder:Recorder.Note", "arg": "custom"}], a complete event list with one
    // call.
    static std::string note(const std::string& what) {
        return fmt::format(R"([{{"call": "@/Recorder:Recorder.Note", "arg": "{}"}}])", what);
    }

    // Loads a scene of a recorder and these objects.
    platform::Scene& load(const std::string& objects, const std::string& file = "scenes/test.json") {
        // The text of objects is spliced in behind the Recorder and a comma. It must therefore
        // hold at least one object and must not begin or end with a comma.
        writeContent(file, R"({"objects": [{"name": "Recorder", "components": [{"type": "Recorder"}]}, )" + objects + "]}");
        platform::Scene* scene = engine.scenes().loadSceneNow(file);
        // If the load fails, the newest log line is printed with the failure, as it is the
        // likeliest to tell the reason.
        EXPECT_NE(scene, nullptr) << platform::Log::lines().back().text;
        engine.tick();
        return *scene;
    }

    // Searches the loaded scenes in order and takes the first match, so a path that exists in two
    // scenes gives the object of the earlier one.
    platform::GameObject& find(const std::string& path) {
        platform::GameObject* o = nullptr;
        for (platform::Scene* scene : engine.scenes().loadedScenes())
            if ((o = scene->find(path))) break;
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

// Builds the same text as ActionsTest::note, for lifeCycleObject, which stands outside the fixture
// and cannot reach its protected member.
std::string ActionsTestNote(const std::string& what) {
    return fmt::format(R"([{{"call": "@/Recorder:Recorder.Note", "arg": "{}"}}])", what);
}

// The object starts inactive, so a test decides when it is first shown. The argument is a JSON
// array whose places mean start, wake, enable and disable, in that order.
std::string lifeCycleObject(const std::string& switches) {
    return fmt::format(R"({{"name": "Watched", "active": false, "components": [{{"type": "LifeCycleActions", "fields": {{
        "ShowLifeCycleEvents": {}, "OnStartEvent": {}, "OnAwakeEvent": {}, "OnEnableEvent": {}, "OnDisableEvent": {}}}}}]}})",
                       switches, ActionsTestNote("start"), ActionsTestNote("wake"), ActionsTestNote("enable"),
                       ActionsTestNote("disable"));
}

TEST_F(ActionsTest, LifeCycleSwitchesPickTheMomentsThatRaiseTheirLists) {
    struct Case {
        const char* switches;
        std::vector<std::string> heard;
    };
    // The places in the switches differ from the order in which the moments come. With all four
    // on, the wake is heard first, then enable, and start only after that. Showing the object a
    // second time repeats enable but neither wake nor start.
    const Case cases[] = {
        {"[false, true, false, false]", {"wake"}},
        {"[true, false, false, false]", {"start"}},
        {"[false, false, true, true]", {"enable", "disable", "enable"}},
        {"[true, true, true, true]", {"wake", "enable", "start", "disable", "enable"}},
        {"[false, false, false, false]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        // The cases share the static list, so what the previous case heard has to go before the
        // next scene loads.
        Recorder::notes.clear();
        load(lifeCycleObject(c.switches));
        platform::GameObject& watched = find("Watched");
        EXPECT_TRUE(Recorder::notes.empty()) << "nothing before the object is first shown";
        watched.setActive(true);
        engine.tick();
        // No frame runs between hiding and showing, yet both disable and enable must be heard. A
        // component that only compared its state once per frame would miss the pair.
        watched.setActive(false);
        watched.setActive(true);
        engine.tick();
        EXPECT_EQ(Recorder::notes, c.heard);
    }
}

// Two places are given: start off and wake on. Showing the object would also raise enable if a
// missing switch counted as on, so the single note proves the default, and the log must name both
// counts.
TEST_F(ActionsTest, LifeCycleWithTooFewSwitchesTakesTheMissingOnesAsOff) {
    load(lifeCycleObject("[false, true]"));
    find("Watched").setActive(true);
    engine.tick();
    EXPECT_THAT(Recorder::notes, ElementsAre("wake"));
    EXPECT_TRUE(platform::Log::contains("ShowLifeCycleEvents holds 2 switches instead of 4"));
}

// With a delay of 2, the first request is due at 2.0 and the second, made 0.5 later, at 2.5. After
// 1.9 seconds nothing has come, and after 2.1 only the first has. If a new request restarted the
// wait, the first note would still be missing at 2.1.
TEST_F(ActionsTest, EachCustomEventRequestWaitsOnItsOwn) {
    load(fmt::format(R"({{"name": "Custom", "components": [{{"type": "CustomActions", "fields": {{"DelayTime": 2,
        "OnCustomEvent": {}}}}}]}})",
                     note("custom")));
    auto& custom = *find("Custom").getComponent<CustomActions>();
    const double first = engine.time();
    custom.InvokeCustomEvent();
    engine.advance(0.5);
    const double second = engine.time();
    custom.InvokeCustomEvent();
    engine.advance(1.4);
    EXPECT_TRUE(Recorder::notes.empty());
    engine.advance(0.2);
    ASSERT_EQ(Recorder::notes.size(), 1u);
    // The second request has waited 1.6 seconds here. One more second of real time would carry it
    // past 2, so an unchanged count shows that stopped game time holds the wait.
    engine.setTimeScale(0);
    engine.advance(1);
    EXPECT_EQ(Recorder::notes.size(), 1u) << "the delay runs in game time";
    engine.setTimeScale(1);
    engine.advance(0.5);
    // The checks below index the times, so the test stops here if the second note has not come.
    ASSERT_EQ(Recorder::notes.size(), 2u);
    // A delay can only end on a frame, so the note may be off by one sixtieth of a second. The
    // tiny extra term absorbs rounding in the summed time.
    EXPECT_NEAR(Recorder::times[0] - first, 2, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(Recorder::times[1] - second, 2, 1.0 / 60 + 1e-9);
}

TEST_F(ActionsTest, SceneActionsHearEveryLoadAndUnloadWhileEnabled) {
    writeContent("scenes/other.json", R"({"objects": [{"name": "Other"}]})");
    writeContent("scenes/watcher.json", fmt::format(R"({{"objects": [
        {{"name": "Recorder", "components": [{{"type": "Recorder"}}]}},
        {{"name": "Watcher", "components": [{{"type": "SceneActions", "fields": {{"OnLevelLoaded": {}, "OnLevelUnloaded": {}}}}}]}}]}})",
                                                    note("loaded"), note("unloaded")));
    writeContent("scenes/base.json", R"({"objects": [{"name": "Base"}]})");
    // The place in this list is the build index used below: base is 0, watcher 1 and other 2.
    engine.scenes().setBuildList({"scenes/base.json", "scenes/watcher.json", "scenes/other.json"});
    engine.scenes().loadScene(0);
    engine.tick();
    // An additive load keeps the base scene and brings in the watcher, which then hears the load
    // of the very scene it belongs to.
    engine.scenes().loadScene(1, platform::LoadMode::Additive);
    engine.tick();
    EXPECT_THAT(Recorder::notes, ElementsAre("loaded")) << "its own scene comes to life before the notification";
    // The asynchronous load is given 0.2 seconds of frames instead of a single tick, and must
    // raise the same list as the direct one.
    engine.scenes().loadSceneAsync(2, platform::LoadMode::Additive);
    engine.advance(0.2);
    EXPECT_THAT(Recorder::notes, ElementsAre("loaded", "loaded"));
    engine.scenes().unloadSceneAsync(2);
    engine.advance(0.1);
    EXPECT_THAT(Recorder::notes, ElementsAre("loaded", "loaded", "unloaded"));

    // Scene 2 is loaded while the watcher is off, so the count stays at three. The watcher comes
    // back before the unload, which then makes the fourth note.
    find("Watcher").setActive(false);
    engine.scenes().loadScene(2, platform::LoadMode::Additive);
    engine.tick();
    EXPECT_EQ(Recorder::notes.size(), 3u) << "a disabled watcher hears nothing";
    find("Watcher").setActive(true);
    engine.scenes().unloadSceneAsync(2);
    engine.advance(0.1);
    EXPECT_EQ(Recorder::notes.back(), "unloaded") << "enabled again, it listens again";
    EXPECT_EQ(Recorder::notes.size(), 4u);
}

// The door holds build index 1, the extra scene, and mode 1. Scene 0 must still be there after
// LoadScene, which shows that this mode adds the scene instead of replacing the one that holds the
// door.
TEST_F(ActionsTest, SceneChangeLoadsAdditivelyAndUnloads) {
    writeContent("scenes/extra.json", R"({"objects": [{"name": "Extra"}]})");
    writeContent("scenes/base.json",
                 R"({"objects": [{"name": "Door", "components": [{"type": "SceneChange", "fields": {"SceneBuildIndex": 1, "mode": 1}}]}]})");
    engine.scenes().setBuildList({"scenes/base.json", "scenes/extra.json"});
    engine.scenes().loadScene(0);
    engine.tick();
    auto& change = *find("Door").getComponent<SceneChange>();
    change.LoadScene();
    engine.tick();
    EXPECT_NE(engine.scenes().sceneByBuildIndex(0), nullptr);
    EXPECT_NE(engine.scenes().sceneByBuildIndex(1), nullptr);
    // UnloadScene uses the same stored index. The journal count also makes sure that the scene
    // went away once and not twice.
    change.UnloadScene();
    engine.advance(0.1);
    EXPECT_EQ(engine.scenes().sceneByBuildIndex(1), nullptr);
    EXPECT_EQ(platform::Journal::count("scene unloaded 1"), 1u);
}

class ColliderActionsTest : public ActionsTest {
protected:
    // Loads a trigger and two bodies, the Wolf with the tag PlayerWolf and the Deer with another.
    // The switches are a JSON array in the order enter, exit, stay, and the tag is the one the
    // gate watches for.
    ColliderActions& trigger(const std::string& switches, const std::string& tag = "PlayerWolf") {
        load(fmt::format(R"({{"name": "Gate", "components": [{{"type": "Collider", "fields": {{"isTrigger": true}}}},
            {{"type": "ColliderActions", "fields": {{"ObservedTag": "{}", "ShowCallBackEvents": {},
              "EnterEvent": {}, "ExitEvent": {}, "StayEvent": {}}}}}]}},
          {{"name": "Wolf", "tag": "PlayerWolf", "components": [{{"type": "Collider"}}]}},
          {{"name": "Deer", "tag": "Animal", "components": [{{"type": "Collider"}}]}})",
                         tag, switches, note("enter"), note("exit"), note("stay")));
        return *find("Gate").getComponent<ColliderActions>();
    }
    // Hands the contact straight to the two colliders, with no bodies moved, so a test picks the
    // exact phases and their order. Both objects must still exist, since they are looked up on
    // each call.
    void contact(const char* body, platform::ContactPhase phase) {
        platform::deliverContact(*find("Gate").getComponent<platform::Collider>(), *find(body).getComponent<platform::Collider>(),
                              phase);
    }
};

TEST_F(ColliderActionsTest, OnlyTheExitSwitchRaisesOnlyOnLeavingAndRemembersNothing) {
    ColliderActions& gate = trigger("[false, true, false]");
    contact("Wolf", platform::ContactPhase::Begin);
    contact("Wolf", platform::ContactPhase::Stay);
    EXPECT_TRUE(Recorder::notes.empty());
    contact("Wolf", platform::ContactPhase::End);
    EXPECT_THAT(Recorder::notes, ElementsAre("exit"));
    EXPECT_FALSE(gate.Player);
    // No delay and one frame would be enough for a removal to show, so the Wolf still being there
    // means that leaving the trigger had not stored it as Player.
    gate.DestroyPlayer(0);
    engine.tick();
    EXPECT_TRUE(platform::Log::contains("no Player body has been seen; nothing is removed"));
    EXPECT_NE(engine.find("Wolf"), nullptr);
}

TEST_F(ColliderActionsTest, EnterAndStayRememberTheBodyOfTheObservedTagOnly) {
    ColliderActions& gate = trigger("[true, true, true]");
    // The Deer goes in and out with all three switches on, so only its tag can keep the lists
    // silent.
    contact("Deer", platform::ContactPhase::Begin);
    contact("Deer", platform::ContactPhase::End);
    EXPECT_TRUE(Recorder::notes.empty()) << "another tag is ignored";
    contact("Wolf", platform::ContactPhase::Begin);
    contact("Wolf", platform::ContactPhase::Stay);
    EXPECT_THAT(Recorder::notes, ElementsAre("enter", "stay"));
    ASSERT_TRUE(gate.Player);
    EXPECT_EQ(gate.Player->gameObject().name(), "Wolf");

    // The removal is due after 0.5 seconds: the Wolf is still found at 0.4 and is gone at 0.6.
    gate.DestroyPlayer(0.5f);
    engine.advance(0.4);
    EXPECT_NE(engine.find("Wolf"), nullptr);
    engine.advance(0.2);
    EXPECT_EQ(engine.find("Wolf"), nullptr);
    // The body remembered above was Player. Player2D is kept apart from it and was never filled,
    // so this call only logs.
    gate.Destroy2DPlayer(0);
    EXPECT_TRUE(platform::Log::contains("no Player2D body has been seen"));
}

// The two tags differ only in the case of their letters, which is enough to make them different.
TEST_F(ColliderActionsTest, TheTagMustMatchExactly) {
    trigger("[true, true, true]", "playerwolf");
    contact("Wolf", platform::ContactPhase::Begin);
    EXPECT_TRUE(Recorder::notes.empty());
}

}  // namespace
}  // namespace game
