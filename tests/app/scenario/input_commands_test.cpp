// The commands that play as a person does — keys, taps and walking the wolf — go through
// the input, the widgets, the character controller and the physics world, and say what
// stood in the way when they cannot be done.

#include "app/scenario/scenario_fixture.h"

#include "platform/character/animal_controller.h"
#include "platform/character/pickup.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ScenarioTest;
using app_testing::ScriptCase;

// Counts the frames in which Space went down, and the frames it was held.
struct SpaceWatcher : platform::Component {
    int presses = 0;
    int heldFrames = 0;
    // Runs once a frame and reads Space both ways: getKeyDown is true only in the frame the key
    // goes down, getKey in each frame it is down. Holding Space for three frames therefore gives
    // presses 1 and heldFrames 3.
    void update() override {
        if (platform::Input::getKeyDown(platform::Key::Space)) ++presses;
        if (platform::Input::getKey(platform::Key::Space)) ++heldFrames;
    }
};

// Adds a field scene to the base fixture. The base constructor has already loaded the den and run
// one frame, so the load here replaces the den as the scene the scripts act on.
class InputCommandsTest : public ScenarioTest {
protected:
    InputCommandsTest() {
        // SpaceWatcher must be registered before field.json is loaded, because the scene creates
        // it by this type name. Scripts read the counters by the field names given here.
        engine.registry()
            .component<SpaceWatcher>("SpaceWatcher")
            .field("presses", &SpaceWatcher::presses)
            .field("heldFrames", &SpaceWatcher::heldFrames);
        // The camera's yaw of 90 makes it look along +X, towards Mark. Rock spans z 7.5 to 8.5 and
        // x -3 to 3, right between the wolf and BehindRock. Panel shares Covered's centre, is
        // larger and comes later among the children, so it lies over the whole button, while Open
        // on the other side stays clear.
        writeContent("field.json", R"({"objects": [
          {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 5, -10], "rotation": [20, 90, 0]},
           "components": [{"type": "Camera"}]},
          {"name": "Wolf", "tag": "PlayerWolf", "components": [
            {"type": "Collider", "fields": {"shape": "capsule", "radius": 0.4, "height": 1.6}},
            {"type": "AnimalController"}, {"type": "SpaceWatcher"}]},
          {"name": "Mark", "transform": {"position": [6, 0, 0]}},
          {"name": "Rock", "transform": {"position": [0, 0, 8]},
           "components": [{"type": "Collider", "fields": {"shape": "box", "size": [6, 2, 1]}}]},
          {"name": "BehindRock", "transform": {"position": [0, 0, 10]}},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Open", "components": [
              {"type": "RectTransform", "fields": {"anchoredPosition": [-400, 0], "sizeDelta": [200, 100]}},
              {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"call": "@/Mark.setActive", "arg": false}]}}],
             "children": [{"name": "Caption", "components": [{"type": "RectTransform"}]}]},
            {"name": "Covered", "components": [
              {"type": "RectTransform", "fields": {"anchoredPosition": [400, 0], "sizeDelta": [200, 100]}},
              {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"call": "@/Mark.setActive", "arg": false}]}}]},
            {"name": "Panel", "components": [
              {"type": "RectTransform", "fields": {"anchoredPosition": [400, 0], "sizeDelta": [400, 300]}},
              {"type": "Image"}]}]}
        ]})");
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_NE(engine.scenes().loadSceneNow("field.json"), nullptr);
    }
};

TEST_F(InputCommandsTest, PlayingCommandsGoThroughTheGameAndSayWhatStoodInTheWay) {
    // Half a second at 60 frames a second is about 30 frames, and the script expects 31. The five
    // frames after the hold must add nothing, which shows that the key was let go. The tap on
    // Covered lands at (1360, 540): the middle of a 1920 by 1080 screen, 960, plus the anchored
    // 400. Failure texts are matched as substrings, so 2.4 may be followed by more digits.
    const ScriptCase cases[] = {
        // A key goes down in one frame only, and stays held until let go.
        {"key down Space\nframes 3\nexpect field @/Wolf:SpaceWatcher.presses 1\nexpect field @/Wolf:SpaceWatcher.heldFrames 3", ""},
        {"key down space\nkey up SPACE\nframes 2\nexpect field @/Wolf:SpaceWatcher.heldFrames 0", ""},
        {"hold Space 0.5\nframes 5\nexpect field @/Wolf:SpaceWatcher.presses 1\nexpect field @/Wolf:SpaceWatcher.heldFrames 31", ""},
        // A tap reaches the button under it, or the text on it, but not one under a panel.
        {"tap @/Canvas/Open\nexpect active @/Mark false", ""},
        {"tap @/Canvas/Open/Caption\nexpect active @/Mark false", ""},
        {"tap @/Canvas/Covered", "a tap at (1360, 540) reaches nothing, not @/Canvas/Covered"},
        {"call @/Canvas/Open.setActive false\ntap @/Canvas/Open", "@/Canvas/Open is hidden"},
        {"tap @/Mark", "@/Mark is not on a canvas"},
        // Walking: relative to the camera, which looks along +X here.
        {"walk @/Mark 5\nexpect field @/Wolf:AnimalController.state 0", ""},
        {"walk @/Mark 1", "the wolf did not reach @/Mark in 1 s: it stopped 2.4"},
        {"walk @/Mark 5 within 3", ""},
        {"walk @/BehindRock 6", "the wolf did not reach @/BehindRock in 6 s"},
        // The walk ends when the stage takes the wolf away.
        {"call @/Wolf.setActive false\nwalk @/Mark 1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Scripts hide Mark or Open and move the wolf, so each case loads the scene afresh.
        // Without it, a tap that did nothing would still find Mark hidden by the case before.
        ASSERT_NE(engine.scenes().loadSceneNow("field.json"), nullptr);
        // This frame passes before the script starts, so the expected key counts cover the
        // script's own frames.
        engine.tick();
        // An ASSERT inside expectOutcome returns from that helper only, so the remaining cases
        // still run.
        app_testing::expectOutcome(run(c.script), c);
    }
}

TEST_F(InputCommandsTest, WalkingIntoATriggerIsAContactOfThePhysicsWorld) {
    // The gate is a trigger, so it does not block the wolf. It spans z 3.5 to 4.5, and a capsule
    // of radius 0.4 coming from the origin touches it at about z 3.1. The pickup then hides the
    // gate, which is the one trace the script can check.
    writeContent("gate.json", R"({"objects": [
      {"name": "Wolf", "tag": "PlayerWolf", "components": [
        {"type": "Collider", "fields": {"shape": "capsule", "radius": 0.4, "height": 1.6}}, {"type": "AnimalController"}]},
      {"name": "Gate", "transform": {"position": [0, 0, 4]}, "components": [
        {"type": "Collider", "fields": {"isTrigger": true, "shape": "box", "size": [2, 2, 1]}},
        {"type": "Pickup", "fields": {"onPickedUp": [{"call": "@/Gate.setActive", "arg": false}]}}]}
    ]})");
    ASSERT_NE(engine.scenes().loadSceneNow("gate.json"), nullptr);
    engine.tick();
    const auto outcome = run("walk @/Gate 5\nexpect active @/Gate false");
    EXPECT_TRUE(outcome.result.ok()) << outcome.output;
}

TEST_F(InputCommandsTest, MalformedPlayingLinesAreRefused) {
    // Faults that show in the text alone, before any object is looked up. A @*Type target is a
    // valid form elsewhere, but tap wants a single path. A within with no distance after it is
    // reported as a stray word.
    const ScriptCase cases[] = {
        {"key sideways W", "expected down or up, found 'sideways'"},
        {"key down Banana", "expected a key name like W, Space or LeftShift, found 'Banana'"},
        {"key down", "missing key"},
        {"hold W", "missing seconds"},
        {"hold W -1", "bad number '-1' for hold"},
        {"tap", "missing object"},
        {"tap @*Button", "expected an object path"},
        {"walk @/Mark", "missing seconds"},
        {"walk @/Mark 3 within", "unexpected 'within'"},
        {"walk @/Mark 3 sideways", "unexpected 'sideways'"},
    };
    // No reload is needed between cases, since a refused script runs none of its lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        app_testing::expectRefused(run(c.script), c);
    }
}

TEST(KeyNames, NamesAndKeysGoBothWaysWithoutRegardToCase) {
    using platform::Key;
    // F1 beside F11 catches a match on the beginning of a name only, and Shift alone must not
    // stand for LeftShift. Names that match no key, the empty one included, give Unknown.
    const std::pair<const char*, Key> cases[] = {
        {"W", Key::W}, {"w", Key::W}, {"7", Key::Digit7}, {"space", Key::Space}, {"LeftShift", Key::LeftShift},
        {"F11", Key::F11}, {"F1", Key::F1}, {"", Key::Unknown}, {"Unknown", Key::Unknown}, {"Shift", Key::Unknown},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(platform::keyFromName(name), key) << name;
    // Each key's own name must lead back to it, so two keys sharing a name would fail here. Value
    // 0 and Count are left out.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        EXPECT_EQ(platform::keyFromName(platform::keyName(static_cast<Key>(i))), static_cast<Key>(i));
}

}  // namespace
