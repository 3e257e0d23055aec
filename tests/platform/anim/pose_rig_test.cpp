// The pose rig: which parts each motion moves and how, the rest pose for states it has no
// motion for, the root never written, the motion starting over on a new state, the state
// read from the animal's controller before its animator, and a hidden model left alone.

#include "support/engine_fixture.h"

#include "platform/anim/animator.h"
#include "platform/anim/pose_rig.h"
#include "platform/character/animal_controller.h"
#include "platform/render/mesh_renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::PoseMotion;
using platform::PoseRig;
using platform::Quat;
using platform::Vec3;

// The length of a frame as these tests count it. Comparing motion times with seconds holds as long
// as the engine's tick is this long too.
constexpr double kFrame = 1.0 / 60;

// Builds an animal out of named child objects and judges its pose by their local transforms, so
// where the root stands or faces does not change the results.
class PoseRigTest : public testing_support::EngineTest {
protected:
    // A wolf-shaped model (the shapes of the level's wolves) with two wings to flap.
    GameObject& model(const std::string& name = "Wolf") {
        GameObject& root = engine.createObject(name);
        part(root, "Body", {0, 0.75f, 0}, {0.7f, 0.7f, 1.6f});
        part(root, "Head", {0, 1.15f, 0.85f}, {0.55f, 0.5f, 0.6f});
        part(root, "Snout", {0, 1.05f, 1.2f}, {0.22f, 0.2f, 0.35f});
        part(root, "Tail", {0, 0.95f, -1.05f}, {0.18f, 0.18f, 0.8f});
        part(root, "FrontLegs", {0, 0.3f, 0.5f}, {0.5f, 0.6f, 0.16f});
        part(root, "BackLegs", {0, 0.3f, -0.5f}, {0.5f, 0.6f, 0.16f});
        part(root, "WingLeft", {-0.4f, 0.8f, 0}, {0.05f, 0.3f, 0.5f});
        part(root, "WingRight", {0.4f, 0.8f, 0}, {0.05f, 0.3f, 0.5f});
        // The rig has no motion for a part of this name, which makes it the control: it must stay
        // where it was put in every state.
        part(root, "Collar", {0, 1.0f, 0.6f}, {0.3f, 0.1f, 0.1f});
        return root;
    }
    // The size goes to the mesh and not to the transform, so a part's local scale is 1 at rest and
    // any other scale was put there by the rig.
    void part(GameObject& root, const std::string& name, Vec3 at, Vec3 size) {
        GameObject& p = engine.createObject(name, &root);
        p.transform().setLocalPosition(at);
        p.addComponent<platform::MeshRenderer>().size = size;
    }
    // The name must belong to a part of this model, as the result is used without a null check.
    static platform::Transform& of(GameObject& root, const char* name) { return *root.transform().find(name); }
    // How far forward a leg's foot has swung (the leg's downward axis, forward part).
    static float footForward(GameObject& root, const char* leg) {
        // This is the sine of the swing angle: 0 for a leg hanging straight down, 0.3 for about 17
        // degrees forward, 0.55 for about 33, and negative when it swings back.
        return (of(root, leg).localRotation() * Vec3(0, -1, 0)).z;
    }
    // How far the body has rolled over, in degrees (0 upright, 90 on its side).
    static float bodyRoll(GameObject& root) {
        // The angle is taken between the body's own up axis and the vertical, so it has no sign
        // and a fall to either side gives 90. The clamp keeps rounding from handing acos a value
        // just over 1, which would give NaN.
        const Vec3 up = of(root, "Body").localRotation() * Vec3(0, 1, 0);
        return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    }
    static bool atRest(GameObject& root, const char* name, Vec3 rest) {
        const auto& t = of(root, name);
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // of 0.99999 allows a turn of about half a degree.
        return glm::length(t.localPosition() - rest) < 1e-5f && std::abs(glm::dot(t.localRotation(), Quat(1, 0, 0, 0))) > 0.99999f &&
               glm::length(t.localScale() - Vec3(1)) < 1e-5f;
    }
    // Adding a half rounds to the nearest frame. Without it, 0.1 s could come out a hair under 6
    // and be cut to 5 frames.
    void run(double seconds) { engine.runFrames(static_cast<int>(seconds / kFrame + 0.5)); }
};

TEST_F(PoseRigTest, EachStateMovesItsParts) {
    struct Case {
        const char* state;
        double seconds;
        const char* what;
        std::function<bool(GameObject&)> holds;
    };
    // Each case gives the animator's state, how long to play it, and a test that holds at that
    // moment. Moving parts are caught mid-swing, so the seconds and the limits belong together and
    // a change of tempo in the rig may need both changed.
    const Case cases[] = {
        {"Idle", 0.8, "legs stay at rest while the body breathes and the tail sways",
         [](GameObject& w) {
             // Breathing is seen as a change in the body's height scale, and the sway as the
             // tail's long axis leaning sideways. Absolute values are used because either may be
             // on its way up or down, left or right.
             return atRest(w, "FrontLegs", {0, 0.3f, 0.5f}) && atRest(w, "BackLegs", {0, 0.3f, -0.5f}) &&
                    std::abs(of(w, "Body").localScale().y - 1) > 0.005f &&
                    std::abs((of(w, "Tail").localRotation() * Vec3(0, 0, 1)).x) > 0.05f;
         }},
        {"Wolf_Walk", 0.15, "front and back legs swing in opposite directions",
         [](GameObject& w) { return footForward(w, "FrontLegs") > 0.3f && footForward(w, "BackLegs") < -0.3f; }},
        {"Wolf_Run", 0.1, "a run swings the legs wider than a walk",
         [](GameObject& w) { return footForward(w, "FrontLegs") > 0.55f && footForward(w, "BackLegs") < -0.55f; }},
        {"IdleEat", 1.0, "the head and snout go down to the ground",
         [](GameObject& w) {
             // At rest the head is at a height of 1.15 and the snout at 1.05, so both have come
             // down by more than 0.7 while the legs have not moved.
             return of(w, "Head").localPosition().y < 0.45f && of(w, "Snout").localPosition().y < 0.3f &&
                    atRest(w, "FrontLegs", {0, 0.3f, 0.5f});
         }},
        {"GroundTakeOff", 1.5, "the wings open and the model rises",
         [](GameObject& w) {
             // The wings rest 0.4 to either side and must have moved outwards. The body rests at
             // 0.75, so passing 2.0 means a climb of over 1.25.
             return of(w, "WingLeft").localPosition().x < -0.45f && of(w, "WingRight").localPosition().x > 0.45f &&
                    of(w, "Body").localPosition().y > 2.0f;
         }},
        {"Death", 0.6, "the body has rolled onto its side",
         [](GameObject& w) { return std::abs(bodyRoll(w) - 90) < 1 && of(w, "Body").localPosition().y < 0.4f; }},
        {"Death", 3.0, "and stays there",
         [](GameObject& w) { return std::abs(bodyRoll(w) - 90) < 1; }},
        {"Wolf_Wag", 1.0, "a state with no motion shows the rest pose",
         [](GameObject& w) {
             return atRest(w, "Body", {0, 0.75f, 0}) && atRest(w, "Head", {0, 1.15f, 0.85f}) &&
                    atRest(w, "Tail", {0, 0.95f, -1.05f}) && atRest(w, "FrontLegs", {0, 0.3f, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        // Every case gets a new wolf, so no pose or motion time is carried over from the case
        // before.
        GameObject& wolf = model();
        wolf.addComponent<platform::Animator>();
        wolf.addComponent<PoseRig>();
        run(0.5);  // it starts idling, away from its rest pose
        wolf.getComponent<platform::Animator>()->play(c.state);
        run(c.seconds);
        EXPECT_TRUE(c.holds(wolf)) << c.state << " after " << c.seconds << " s: " << c.what;
        EXPECT_TRUE(atRest(wolf, "Collar", {0, 1.0f, 0.6f})) << "parts it does not know are not posed";
        engine.destroy(wolf);
        engine.tick();
    }
}

TEST_F(PoseRigTest, StatesWithoutAMotionAreWarnedAboutOnceAndContentCanNameThem) {
    GameObject& wolf = model();
    auto& animator = wolf.addComponent<platform::Animator>();
    auto& rig = wolf.addComponent<PoseRig>();
    // The first entry gives a motion to a name that says nothing of one. The second goes against
    // its own name, since "Rab_Idle" contains the word for another motion.
    rig.motions = {{"Wolfr_Sit", PoseMotion::Crouch}, {"Rab_Idle", PoseMotion::Eat}};
    // The unknown state is played three times with known ones in between, so a single warning
    // shows that the rig remembers the name and does not merely skip repeats in a row. It comes
    // last, which leaves the rest pose playing.
    for (const char* state : {"Wolf_Wag", "Wolfr_Sit", "Wolf_Wag", "Rab_Idle", "Wolf_Wag"}) {
        animator.play(state);
        run(0.1);
    }
    EXPECT_EQ(rig.playing(), PoseMotion::Rest);
    int warnings = 0;
    for (const auto& line : platform::Log::lines())
        if (line.text.find("no motion for animator state 'Wolf_Wag'") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    animator.play("Wolfr_Sit");
    run(0.1);
    EXPECT_EQ(rig.playing(), PoseMotion::Crouch) << "the table comes before the words of the name";
    animator.play("Rab_Idle");
    run(0.1);
    EXPECT_EQ(rig.playing(), PoseMotion::Eat);
}

TEST_F(PoseRigTest, TheRootIsNeverWritten) {
    GameObject& wolf = model();
    wolf.addComponent<platform::AnimalController>();
    wolf.addComponent<PoseRig>();
    auto& controller = *wolf.getComponent<platform::AnimalController>();
    controller.activateState(platform::AnimalController::Locomotion);
    platform::Transform& root = wolf.transform();
    // The root is given a new place, turn and scale before every tick and compared exactly after
    // it, so even a small write by the rig or the controller would show.
    for (int i = 0; i < 90; ++i) {
        // The death starts at frame 60 of 90, which leaves half a second for the body to roll past
        // the 60 degrees asked for at the end.
        if (i == 60) controller.activateState(platform::AnimalController::Death);
        const Vec3 at(0.05f * i, 0.01f * i, 0);
        const Quat facing = glm::angleAxis(glm::radians(2.0f * i), Vec3(0, 1, 0));
        const Vec3 scale(1 + 0.01f * i);
        root.setLocalPosition(at);
        root.setLocalRotation(facing);
        root.setLocalScale(scale);
        engine.tick();
        ASSERT_EQ(root.localPosition(), at);
        // The comparison is exact, so it is made with the unit-length quaternion; angleAxis may be
        // off by a rounding error.
        ASSERT_EQ(root.localRotation(), glm::normalize(facing));
        ASSERT_EQ(root.localScale(), scale);
    }
    EXPECT_GT(bodyRoll(wolf), 60) << "the parts were posed all along";
}

TEST_F(PoseRigTest, ANewStateOrTheSameOnePlayedAgainStartsTheMotionOver) {
    GameObject& wolf = model();
    auto& animator = wolf.addComponent<platform::Animator>();
    auto& rig = wolf.addComponent<PoseRig>();
    animator.play("Rab_Run");
    run(0.5);
    // Two frames of slack are allowed, as the new state may be picked up a tick after it is
    // played.
    EXPECT_NEAR(rig.motionTime(), 0.5, 2 * kFrame);
    EXPECT_GT(rig.strideCycles(), 1.0) << "an animal running on the spot keeps its legs going";

    animator.play("Death");
    run(0.25);
    EXPECT_NEAR(rig.motionTime(), 0.25, 2 * kFrame);
    // A new state clears the stride count along with the time, and dying adds no strides of its
    // own.
    EXPECT_NEAR(rig.strideCycles(), 0, 1e-9);
    EXPECT_GT(bodyRoll(wolf), 20);
    EXPECT_LT(bodyRoll(wolf), 70) << "halfway over a quarter of a second in";
    // Lets the fall finish, so that a roll under 5 degrees further down can come only from
    // starting over.
    run(1);
    // The state's name does not change here, so the rig cannot find the restart by comparing
    // names.
    animator.play("Death");
    engine.tick();
    EXPECT_LT(bodyRoll(wolf), 5) << "played again, it dies from the start";
}

TEST_F(PoseRigTest, TheControllerSaysWhatTheAnimalDoesBeforeTheAnimator) {
    GameObject& wolf = model();
    auto& animator = wolf.addComponent<platform::Animator>();
    auto& controller = wolf.addComponent<platform::AnimalController>();
    auto& rig = wolf.addComponent<PoseRig>();
    // The animator asks for a run while the controller has been told nothing, and the rig shows
    // idling: the controller's state comes first.
    animator.play("Rab_Run");
    engine.tick();
    EXPECT_EQ(rig.playing(), PoseMotion::Idle);

    // Walking at 3.5 m/s, the legs cycle once per stride covered.
    controller.activateState(platform::AnimalController::Locomotion);
    // Moves the wolf by hand before each tick, about 0.058 m a frame at 3.5 m/s. The rig is given
    // no speed, so the one it reports has to come from the change in position.
    const auto move = [&](float speed, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            wolf.transform().setPosition(wolf.transform().position() + Vec3(0, 0, speed * kFrame));
            engine.tick();
        }
    };
    // A full second passes before the strides are counted, so that the start from standing is not
    // part of the measurement.
    move(3.5f, 1.0);
    EXPECT_EQ(rig.playing(), PoseMotion::Walk);
    EXPECT_NEAR(rig.groundSpeed(), 3.5f, 0.05f);
    const double before = rig.strideCycles();
    move(3.5f, 0.5);
    const double walked = rig.strideCycles();
    // Half a second at 3.5 m/s covers 1.75 m, and dividing by the stride length gives the cycles
    // expected. Tying the legs to distance keeps the feet from sliding.
    EXPECT_NEAR(walked - before, 0.5 * 3.5 / rig.strideLength, 0.05);
    move(6.3f, 1.0);
    EXPECT_EQ(rig.playing(), PoseMotion::Run) << "faster than runSpeed it runs";
    EXPECT_GT(rig.strideCycles() - walked, 2.3);

    // Sneaking is a switch on top of the controller's state: moving with it on gives Sneak, and
    // standing idle with it still on gives Crouch further down.
    controller.toggleSneak();
    move(1.5f, 0.5);
    EXPECT_EQ(rig.playing(), PoseMotion::Sneak);
    EXPECT_LT(of(wolf, "Body").localPosition().y, 0.6f) << "the body is low";
    // These legs are single pieces with no knee, so bending shows as a shorter height scale.
    EXPECT_LT(of(wolf, "FrontLegs").localScale().y, 0.8f) << "the legs are bent";
    controller.activateState(platform::AnimalController::Idle);
    engine.tick();
    EXPECT_EQ(rig.playing(), PoseMotion::Crouch);
    // Death wins over the sneak switch, which has not been turned off.
    controller.activateState(platform::AnimalController::Death);
    run(1);
    EXPECT_EQ(rig.playing(), PoseMotion::Death);
    EXPECT_NEAR(bodyRoll(wolf), 90, 1);
}

TEST_F(PoseRigTest, AHiddenModelIsLeftAloneAndGoesOnWhenShown) {
    GameObject& pack = engine.createObject("Pack");
    GameObject& wolf = model();
    // The wolf is hidden through its parent, so the rig has to respect an inherited hidden state
    // and not just its own.
    wolf.transform().setParent(&pack.transform());
    auto& controller = wolf.addComponent<platform::AnimalController>();
    auto& rig = wolf.addComponent<PoseRig>();
    controller.activateState(platform::AnimalController::Locomotion);
    run(0.5);
    const double time = rig.motionTime();
    const Quat leg = of(wolf, "FrontLegs").localRotation();

    pack.setActive(false);
    run(1);
    // Measured as movement, these 3 m in a single tick would be 180 m/s. The rig has to take the
    // new place as its starting point when it is shown again.
    wolf.transform().setPosition({3, 0, 0});  // put elsewhere while hidden
    EXPECT_EQ(of(wolf, "FrontLegs").localRotation(), leg);
    pack.setActive(true);
    engine.tick();
    // One frame is added for the tick just run and nothing for the second spent hidden.
    EXPECT_NEAR(rig.motionTime(), time + kFrame, 1e-6) << "the motion goes on where it was";
    EXPECT_LT(rig.groundSpeed(), 0.01f) << "being put somewhere is not walking there";
}

TEST_F(PoseRigTest, SceneFilesNameMotions) {
    writeContent("level.json", R"({"objects": [
      {"name": "Duck", "components": [{"type": "PoseRig", "fields": {"motion": "float", "motions": {"Idle": "eat"}}}],
       "children": [{"name": "Body", "transform": {"position": [0, 0.2, 0]}}]}]})");
    ASSERT_NE(engine.scenes().loadSceneNow("level.json"), nullptr);
    const auto& rig = *engine.find("Duck")->getComponent<PoseRig>();
    EXPECT_EQ(rig.motion, PoseMotion::Float);
    // The entry gives "Idle" a motion its name would not, which shows the table was filled from
    // the scene file and with the right value.
    EXPECT_EQ(rig.motions.at("Idle"), PoseMotion::Eat);

    writeContent("bad.json", R"({"objects": [
      {"name": "Duck", "components": [{"type": "PoseRig", "fields": {"motions": {"Idle": "waddle"}}}]}]})");
    // One unknown motion word makes the whole scene fail to load: the result is null and the log
    // names the word.
    EXPECT_EQ(engine.scenes().loadSceneNow("bad.json"), nullptr);
    EXPECT_TRUE(platform::Log::contains("no motion 'waddle'"));
}

}  // namespace

namespace {

// A wolf whose legs are jointed one by one: each turns at its hip (its origin) and bends
// its Lower half at the knee.
class JointedLegsTest : public testing_support::EngineTest {
protected:
    GameObject& model() {
        GameObject& root = engine.createObject("Wolf");
        add(root, "Body", {0, 0.8f, 0});
        add(root, "Head", {0, 1.15f, 0.85f});
        add(root, "Tail", {0, 0.8f, -0.85f});
        for (const char* leg : {"LegFrontLeft", "LegFrontRight", "LegBackLeft", "LegBackRight"}) {
            // The place of each leg comes from its name. "LegFrontLeft" is put at x 0.13 and z
            // 0.38, and "LegBackRight" at x -0.13 and z -0.42, so left is +X and front is +Z.
            const bool front = std::string(leg).find("Front") != std::string::npos;
            const bool left = std::string(leg).find("Left") != std::string::npos;
            GameObject& hip = add(root, leg, {left ? 0.13f : -0.13f, 0.75f, front ? 0.38f : -0.42f});
            // The lower half is a child of the hip, so it follows the hip's turn and its own
            // rotation is the bend of the knee alone.
            add(hip, "Lower", {0, -0.33f, 0});
        }
        return root;
    }
    GameObject& add(GameObject& parent, const char* name, Vec3 at) {
        GameObject& p = engine.createObject(name, &parent);
        p.transform().setLocalPosition(at);
        return p;
    }
    static platform::Transform& of(GameObject& root, const char* path) { return *root.transform().find(path); }
    static float footForward(GameObject& root, const char* leg) {
        return (of(root, leg).localRotation() * Vec3(0, -1, 0)).z;
    }
    // How far the knee is bent, in degrees.
    static float knee(GameObject& root, const char* leg) {
        // The w of a unit quaternion is the cosine of half its angle, so 0.866 means a bend of 60
        // degrees. The absolute value treats q and -q alike, and the result does not tell which
        // way the knee bends.
        const Quat q = of(root, leg).find("Lower")->localRotation();
        return glm::degrees(2 * std::acos(std::clamp(std::abs(q.w), 0.0f, 1.0f)));
    }
    void play(GameObject& wolf, PoseMotion motion, double seconds) {
        // The motion is set on the rig itself. These wolves have no animator or controller unless
        // a test adds one, so nothing else picks it.
        wolf.getComponent<PoseRig>()->motion = motion;
        engine.runFrames(static_cast<int>(seconds * 60 + 0.5));
    }
};

TEST_F(JointedLegsTest, GaitsSetTheLegsByTheirFootfalls) {
    GameObject& wolf = model();
    wolf.addComponent<PoseRig>();
    // Over a stride on the spot, each gait's pairs: left and right front legs apart in a
    // walk and a trot; a trot moving diagonal pairs together.
    struct Sample {
        float frontApart = 0, diagonalApart = 0, kneeMost = 0;
    };
    const auto sample = [&](PoseMotion motion) {
        Sample s;
        // The legs pass each other during a stride, so their distance falls to zero at times.
        // Keeping the largest value over 60 frames makes the result independent of where in the
        // stride the sample begins.
        for (int frame = 0; frame < 60; ++frame) {
            // The motion is set again before every frame. The sample relies on this not starting
            // it over, or the legs would hardly move.
            play(wolf, motion, 1.0 / 60);
            s.frontApart = std::max(s.frontApart, std::abs(footForward(wolf, "LegFrontLeft") -
                                                           footForward(wolf, "LegFrontRight")));
            s.diagonalApart = std::max(s.diagonalApart, std::abs(footForward(wolf, "LegFrontLeft") -
                                                                 footForward(wolf, "LegBackRight")));
            s.kneeMost = std::max(s.kneeMost, knee(wolf, "LegFrontLeft"));
        }
        return s;
    };
    // All three gaits are sampled on the same wolf, one after another, so a gait may begin from
    // the pose the last one left.
    const Sample walk = sample(PoseMotion::Walk), trot = sample(PoseMotion::Trot), run = sample(PoseMotion::Run);
    EXPECT_GT(walk.frontApart, 0.5f);
    EXPECT_GT(walk.diagonalApart, 0.3f) << "a walk sets its feet down one after another";
    EXPECT_GT(trot.frontApart, 0.6f);
    // Front left and back right must match in every frame of the sample, as the largest difference
    // between them is what is compared.
    EXPECT_LT(trot.diagonalApart, 1e-3f) << "a trot moves diagonal pairs together";
    EXPECT_LT(run.frontApart, walk.frontApart) << "a gallop's front feet land close together";
    EXPECT_GT(walk.kneeMost, 20.0f) << "a knee folds as its foot swings forward";
    EXPECT_GT(run.kneeMost, walk.kneeMost);
}

TEST_F(JointedLegsTest, RestingMotionsFoldTheLegsAtTheKnees) {
    struct Case {
        PoseMotion motion;
        const char* what;
        std::function<bool(GameObject&)> holds;
    };
    const std::vector<Case> cases = {
        {PoseMotion::Rest, "straight legs at rest",
         [](GameObject& w) { return knee(w, "LegFrontLeft") < 0.01f && knee(w, "LegBackRight") < 0.01f; }},
        {PoseMotion::Sit, "sitting: the back hips down, knees folded, the chest raised and the front legs straight",
         [](GameObject& w) {
             // The back hips rest at a height of 0.75 and the head at 1.15, so the rear has sunk
             // by a quarter of a metre while the front has risen.
             return of(w, "LegBackLeft").localPosition().y < 0.5f && knee(w, "LegBackLeft") > 60 &&
                    knee(w, "LegFrontLeft") < 1 && std::abs(footForward(w, "LegFrontLeft")) < 0.02f &&
                    of(w, "Head").localPosition().y > 1.15f;
         }},
        {PoseMotion::Howl, "howling: sitting with the nose to the sky",
         [](GameObject& w) {
             // The head's forward axis has a height of over 0.6, which means the nose points up by
             // more than about 37 degrees.
             return of(w, "LegBackLeft").localPosition().y < 0.5f &&
                    (of(w, "Head").localRotation() * Vec3(0, 0, 1)).y > 0.6f;
         }},
        {PoseMotion::Lie, "lying: every hip low, every knee folded, the body near the ground",
         [](GameObject& w) {
             return of(w, "LegFrontLeft").localPosition().y < 0.35f && of(w, "LegBackRight").localPosition().y < 0.35f &&
                    knee(w, "LegFrontRight") > 60 && knee(w, "LegBackLeft") > 60 &&
                    of(w, "Body").localPosition().y < 0.4f;
         }},
    };
    for (const Case& c : cases) {
        GameObject& wolf = model();
        wolf.addComponent<PoseRig>();
        // Two seconds give the legs time to fold, so the settled pose is judged and not the way
        // into it.
        play(wolf, c.motion, 2.0);
        EXPECT_TRUE(c.holds(wolf)) << c.what;
        engine.destroy(wolf);
        engine.tick();
    }
}

TEST_F(JointedLegsTest, AStrikeLungesWhileTheControllerStrikesAndThenDrawsBack) {
    GameObject& wolf = model();
    add(wolf, "AttackBox", {0, 0.8f, 1.4f}).setTag("AttackBox");
    auto& controller = wolf.addComponent<platform::AnimalController>();
    auto& rig = wolf.addComponent<PoseRig>();
    engine.runFrames(2);
    controller.attack();
    // Twelve frames are 0.2 s, within the strike. The 120 frames after the checks are two seconds
    // more, by which time it has ended.
    engine.runFrames(12);
    EXPECT_EQ(rig.playing(), PoseMotion::Strike);
    // The head rests at z 0.85, so it must have moved forward by more than 0.1.
    EXPECT_GT(of(wolf, "Head").localPosition().z, 0.85f + 0.1f) << "the head lunges forward";
    engine.runFrames(120);
    EXPECT_NE(rig.playing(), PoseMotion::Strike) << "once the strike is over";
}

}  // namespace
