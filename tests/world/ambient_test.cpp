// The small ambient components: the pointer-steered camera, the label that turns to the
// player, the spinner on a curve, the treadmill, the timed self-destroy, the log relay, the
// animal turntables and the effect preview panel.

#include "platform/anim/animator.h"
#include "platform/content/registry.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "app/game_registry.h"
#include "world/debugger_obj.h"
#include "world/demo_animator.h"
#include "world/destroy_obj.h"
#include "world/effect_generator_heal1.h"
#include "world/look_at_script.h"
#include "world/mouse_aim_camera.h"
#include "world/rotator.h"
#include "world/texture_scroller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

// Runs small scene components one at a time on a headless engine. A typical test builds objects in
// code, adds the component, sets its fields, runs a few frames and then reads the transform, the
// renderer or the log. Fields and positions are set before the first frame, so the component
// starts from them. The effect panel tests at the end load a scene from written content files
// instead. Pointer state is shared by the whole process, so it is reset before and after each
// test.
class AmbientTest : public testing_support::EngineTest {
protected:
    AmbientTest() { platform::Input::reset(); }
    ~AmbientTest() override { platform::Input::reset(); }
    static bool near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; }
};

// The starting distance of 10 is kept as the length of the offset. Pitched by 30 degrees, it
// becomes about 8.66 back along z and 5 in height, and this offset is added to the wolf's position
// wherever the wolf goes.
TEST_F(AmbientTest, TheMouseAimCameraTurnsTheTargetAndSitsBehindItThirtyDegreesUp) {
    platform::GameObject& wolf = engine.createObject("Wolf");
    platform::GameObject& rig = engine.createObject("Rig");
    // Must be set before the first frame: the 10 used in the expected positions below is this
    // distance from the wolf.
    rig.transform().setPosition({0, 0, -10});
    auto& camera = rig.addComponent<MouseAimCamera>();
    camera.target = &wolf;
    EXPECT_FLOAT_EQ(camera.rotateSpeed, 2);
    engine.runFrames(1);
    // No pointer movement: behind the target at pitch -30, looking at it, each frame.
    const glm::vec3 behind = -(platform::quatFromEuler({-30, 0, 0}) * glm::vec3(0, 0, 10));
    EXPECT_TRUE(near(rig.transform().position(), behind));
    wolf.transform().setPosition({3, 0, 3});
    engine.runFrames(1);
    EXPECT_TRUE(near(rig.transform().position(), glm::vec3(3, 0, 3) + behind));
    EXPECT_NEAR(glm::dot(rig.transform().forward(), glm::normalize(-behind)), 1, 1e-3);

    // Five units of "Mouse X" turn the wolf by five times the speed.
    platform::Input::moveMouse({100, 100});
    // Starts a new input frame so that the jump to (100, 100) is not counted. What remains is 50
    // pixels, read as 5 on the axis, and times the rotateSpeed of 2 this gives 10 degrees.
    platform::Input::beginFrame();
    platform::Input::moveMouse({150, 100});
    // The 10 degrees expected below rest on this value, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(platform::Input::getAxis("Mouse X"), 5);
    engine.runFrames(1);
    EXPECT_NEAR(wolf.transform().eulerAngles().y, 10, 1e-3);
    const glm::vec3 turned = -(platform::quatFromEuler({-30, 10, 0}) * glm::vec3(0, 0, 10));
    EXPECT_TRUE(near(rig.transform().position(), glm::vec3(3, 0, 3) + turned));
}

// The player stands at +x and the sign's forward must point to -x, directly away from the player.
// A dot product of 1 means the two directions match. With the player cleared, the component logs
// the unset field and the frames go on.
TEST_F(AmbientTest, ALabelTurnsToReadTowardThePlayer) {
    platform::GameObject& player = engine.createObject("Player");
    player.transform().setPosition({5, 0, 0});
    platform::GameObject& sign = engine.createObject("Sign");
    auto& look = sign.addComponent<LookAtScript>();
    look.playerCat = &player;
    engine.runFrames(1);
    EXPECT_NEAR(glm::dot(sign.transform().forward(), glm::vec3(-1, 0, 0)), 1, 1e-3) << "its back faces the player";
    look.playerCat = nullptr;
    engine.runFrames(2);
    EXPECT_TRUE(platform::Log::contains("LookAtScript on Sign: playerCat is not set"));
}

// The turn in one frame is the curve's value times the speed: 0 × 90 leaves the yaw at 30, and 2 ×
// 1.5 = 3 makes it 33. Without keys there is no turn, just a log line. The tilt of 20 and the roll
// of 10 go to 0 in all three cases, even when nothing turns.
TEST_F(AmbientTest, TheRotatorTurnsByTheCurveAndKeepsItsObjectUpright) {
    struct Case {
        const char* what;
        platform::AnimationCurve curve;
        float speed;
        float yawAfterOneFrame;
    };
    for (const Case& c : {Case{"a curve at 0 everywhere", platform::AnimationCurve::constant(0), 90, 30},
                          Case{"a steady curve of 2", platform::AnimationCurve::constant(2), 1.5f, 33},
                          Case{"no keys", platform::AnimationCurve{}, 5, 30}}) {
        platform::GameObject& fan = engine.createObject("Fan");
        fan.transform().setEulerAngles({20, 30, 10});
        auto& rotator = fan.addComponent<Rotator>();
        rotator.curve = c.curve;
        rotator.speed = c.speed;
        engine.runFrames(1);
        const glm::vec3 e = fan.transform().eulerAngles();
        EXPECT_NEAR(e.x, 0, 1e-3) << c.what;
        EXPECT_NEAR(e.z, 0, 1e-3) << c.what;
        EXPECT_NEAR(e.y, c.yawAfterOneFrame, 1e-3) << c.what;
        // Removes this case's fan before the next one, which uses the same name.
        engine.destroy(fan);
    }
    EXPECT_TRUE(platform::Log::contains("Rotator on Fan: curve has no keys"));
}

// The offset is the clock times scrollSpeed, about 2 after one second. It is compared with
// engine.time() and not with the 1 passed to advance, so the way that second is split into frames
// does not matter.
TEST_F(AmbientTest, TheTreadmillScrollsItsBeltWithTheGameClock) {
    platform::GameObject& mill = engine.createObject("Mill");
    auto& belt = mill.addComponent<platform::MeshRenderer>();
    auto& treadmill = mill.addComponent<TreadMill>();
    EXPECT_FLOAT_EQ(treadmill.scrollSpeed, 2);
    engine.advance(1);
    EXPECT_NEAR(belt.mainTextureOffset().x, engine.time() * 2, 1e-4);
}

TEST_F(AmbientTest, DestroyObjRemovesItsObjectWhenTheTimerRunsDown) {
    platform::GameObject& now = engine.createObject("Now");
    now.addComponent<DestroyObj>().timer = 0;
    platform::GameObject& later = engine.createObject("Later");
    EXPECT_FLOAT_EQ(later.addComponent<DestroyObj>().timer, 0.5f);
    // These references turn false once their object is gone; the plain C++ references above must
    // not be used after that.
    platform::Ref<platform::GameObject> nowRef(now), laterRef(later);
    engine.runFrames(1);
    EXPECT_FALSE(nowRef) << "a timer of 0 goes in its first frame";
    engine.advance(0.4);
    EXPECT_TRUE(laterRef);
    engine.advance(0.15);
    EXPECT_FALSE(laterRef);
}

// No frame is run, so the line has to reach the log during the call itself.
TEST_F(AmbientTest, DebuggerObjWritesWhatItIsGivenToTheLog) {
    engine.createObject("Debug").addComponent<DebuggerObj>().Print("the gate opened");
    EXPECT_TRUE(platform::Log::contains("the gate opened"));
}

TEST_F(AmbientTest, TurntablesStepTheAnimationNumberRoundAndSetTheModelBack) {
    platform::GameObject& bear = engine.createObject("Bear");
    // Placed before the first frame, because this is the position that a step must bring the bear
    // back to at the end.
    bear.transform().setPosition({2, 0, 0});
    auto& animator = bear.addComponent<platform::Animator>();
    auto& table = bear.addComponent<Demo_Animator_Bear>();
    EXPECT_EQ(table.size, 10);
    engine.runFrames(1);
    // Forward from 0: 1, 2, …, size + 1, then 1 again.
    std::vector<int> forward;
    // Thirteen steps reach size + 1 = 11 and go two past the wrap, which shows that going forward
    // comes round to 1 and not to 0.
    for (int n = 0; n < 13; ++n) {
        table.NextAnimation();
        forward.push_back(table.number());
    }
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2}));
    // Back down to 0, then size.
    std::vector<int> back;
    // Starts from the 2 where the forward run ended. Going back does pass through 0 and then wraps
    // to 10, so 11 is reached by stepping forward and not by stepping back from 0.
    for (int n = 0; n < 4; ++n) {
        table.BackAnimation();
        back.push_back(table.number());
    }
    EXPECT_EQ(back, (std::vector<int>{1, 0, 10, 9}));
    // A frame is run before the Animator's parameter is read, so the last of the steps has been
    // passed on by then.
    engine.runFrames(1);
    EXPECT_EQ(animator.getInteger("number"), 9);

    // Turning, it spins 50 degrees a second; a step sets it back where it stood.
    table.rot = true;
    bear.transform().setPosition({4, 0, 4});
    // Half a second at 50 degrees a second is 25 degrees. The tolerance of 1 leaves room for time
    // advancing in whole frames.
    engine.advance(0.5);
    EXPECT_NEAR(bear.transform().eulerAngles().y, 25, 1);
    // The step restores the position at once, with no frame in between, although the bear was
    // moved to (4, 0, 4).
    table.NextAnimation();
    EXPECT_EQ(bear.transform().position(), glm::vec3(2, 0, 0));

    // Without an Animator the turntable must log a message naming its type and its object, and get
    // through the frames.
    platform::GameObject& bare = engine.createObject("Bare");
    bare.addComponent<Demo_Animator_WolfCub>();
    engine.runFrames(2);
    EXPECT_TRUE(platform::Log::contains("Demo_Animator_WolfCub on Bare: there is no Animator on its object"));
}

// Looks up types, operations and fields by their text names, so renaming one in the code without
// its registration and this list fails here.
TEST_F(AmbientTest, AllThirteenTurntablesAreThereForContent) {
    app::registerGameComponents(engine.registry());
    for (const char* name : {"Bear", "BearCub", "BearFemale", "DeerCalf", "DeerStag", "FoxMale", "HareCub", "HareMale",
                             "MooseBull", "MooseCalf", "MooseCow", "WolfCub", "WolfMale"}) {
        const platform::TypeInfo* type = engine.registry().find(std::string("Demo_Animator_") + name);
        // Has to be an ASSERT, as the lines below dereference the type.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(type->operation("NextAnimation"), nullptr) << name;
        EXPECT_NE(type->operation("BackAnimation"), nullptr) << name;
        EXPECT_NE(type->field("size"), nullptr) << name;
    }
}

class EffectPanelTest : public AmbientTest {
protected:
    // The order matters: the files must exist before the build list is read, and the component
    // types must be registered before a scene that names them is loaded. The null in Effect_List
    // is an empty slot, there to show that the panel skips it. Failures are reported with EXPECT
    // because an ASSERT cannot be used in a constructor.
    EffectPanelTest() {
        writeContent("templates/glow.json", R"({"object": {"name": "Glow"}})");
        writeContent("templates/spark.json", R"({"object": {"name": "Spark"}})");
        writeContent("scenes/preview.json", R"({"objects": [
          {"name": "Floor", "components": [{"type": "MeshRenderer"}]},
          {"name": "Eff_Point", "transform": {"position": [-2, 0, 0]}},
          {"name": "Eff_Point2", "transform": {"position": [2, 0, 0]}},
          {"name": "Panel", "components": [{"type": "EffectGenerator_Heal1", "fields": {
             "FloorMat": "@/Floor:MeshRenderer",
             "Effect_List": ["templates/glow.json", null, "templates/spark.json", "templates/glow.json",
                             "templates/spark.json"]}}]}]})");
        writeContent("build.json", R"({"scenes": ["scenes/preview.json"]})");
        app::registerGameComponents(engine.registry());
        EXPECT_TRUE(engine.scenes().readBuildList());
        engine.scenes().loadScene(0);
        engine.tick();
    }
    // The name must exist in the scene, since the result of find is dereferenced unchecked.
    platform::GameObject& point(const char* name) { return *engine.find(name); }
    // Leaves out children that are marked for destruction but may still be listed until a frame
    // has run. The tests look straight after a click, so an effect just cleared must not count.
    std::vector<std::string> under(const char* name) {
        std::vector<std::string> names;
        for (const auto& child : point(name).children())
            if (!child->isDestroyRequested()) names.push_back(child->name());
        return names;
    }
};

TEST_F(EffectPanelTest, ThePanelOffersEachEffectAndPlacesItAtItsPoint) {
    auto* label = engine.find("Panel/EffectPanel/FloorLabel")->getComponent<platform::ui::Text>();
    EXPECT_EQ(label->text(), "FloorBrightness: 0.5");
    std::vector<std::string> captions;
    // The panel also holds the floor label and slider, so children without a Button are passed
    // over. The caption is read from the button's first child.
    for (const auto& child : engine.find("Panel/EffectPanel")->children())
        if (child->getComponent<platform::ui::Button>())
            captions.push_back(child->children().front()->getComponent<platform::ui::Text>()->text());
    EXPECT_EQ(captions, (std::vector<std::string>{"Glow", "Spark", "Glow", "Spark"})) << "the empty entry has no button";

    // Both buttons clicked here place a Spark, so what tells them apart is the point: Effect2 uses
    // Eff_Point and Effect4 uses Eff_Point2.
    engine.find("Panel/EffectPanel/Effect2")->getComponent<platform::ui::Button>()->click();
    EXPECT_EQ(under("Eff_Point"), std::vector<std::string>{"Spark"});
    EXPECT_EQ(point("Eff_Point").children().front()->transform().position(), glm::vec3(-2, 0, 0));
    engine.find("Panel/EffectPanel/Effect4")->getComponent<platform::ui::Button>()->click();
    EXPECT_TRUE(under("Eff_Point").empty()) << "both points are cleared first";
    EXPECT_EQ(under("Eff_Point2"), std::vector<std::string>{"Spark"});

    auto* slider = engine.find("Panel/EffectPanel/FloorSlider")->getComponent<platform::ui::Slider>();
    // The slider's value becomes red, green and blue alike with alpha left at 1, so 0.25 gives a
    // dark grey floor. The frame that follows lets the panel apply it before the label and the
    // floor are read.
    slider->setValue(0.25f);
    engine.runFrames(1);
    EXPECT_EQ(label->text(), "FloorBrightness: 0.25");
    EXPECT_EQ(engine.find("Floor")->getComponent<platform::MeshRenderer>()->color, glm::vec4(0.25f, 0.25f, 0.25f, 1));
}

}  // namespace
}  // namespace game
