// The physics world finds trigger contacts between colliders with shapes and reports them
// through the engine: begin, stay once per fixed step, end; it leaves shapeless colliders,
// disabled colliders and hidden objects out, and answers ray casts.

#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

// Writes down every contact its object hears, with the other collider's object.
class ContactLog : public Component {
public:
    std::vector<std::string> heard;
    void onContactBegin(Collider& other) override { heard.push_back("begin " + other.gameObject().name()); }
    void onContactStay(Collider& other) override { heard.push_back("stay " + other.gameObject().name()); }
    void onContactEnd(Collider& other) override { heard.push_back("end " + other.gameObject().name()); }
    // Matches whole lines, so the phase and the name must both be right.
    int count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }
};

// Builds a small world of named colliders, with a log on those whose contacts matter. A test moves
// or changes them, runs frames and compares the lines heard.
class PhysicsWorldTest : public testing_support::EngineTest {
protected:
    // The tests count on one fixed step per frame, for example four stays from four frames.
    // Another step length could change those counts.
    PhysicsWorldTest() { engine.setFixedDeltaTime(1.0 / 60); }

    // Makes an object with one collider and sets the shape before a frame can run. The name
    // matters, as it is what the other side's log writes down. The engine owns the object, so the
    // reference must not be used after the object is destroyed.
    Collider& collider(const std::string& name, const std::string& shape, glm::vec3 at, bool trigger = false,
                       GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        // A world position, so a collider with a parent also lands exactly at the given point.
        o.transform().setPosition(at);
        auto& c = o.addComponent<Collider>();
        c.shape = shape;
        c.isTrigger = trigger;
        return c;
    }
    // The log goes on the collider's own object, since contacts are heard by the components there.
    // Add it before the frame in which the contact should begin.
    ContactLog& listen(Collider& c) { return c.gameObject().addComponent<ContactLog>(); }
};

TEST_F(PhysicsWorldTest, ABodyWalkingThroughATriggerBeginsStaysOncePerStepAndEnds) {
    Collider& gate = collider("Gate", "box", {0, 0, 0}, true);
    ContactLog& heard = listen(gate);
    // The gate's near face is at x = -0.5, far out of reach from -3, so the first frames must stay
    // silent.
    Collider& wolf = collider("Wolf", "capsule", {-3, 0, 0});
    ContactLog& wolfHeard = listen(wolf);
    engine.runFrames(3);
    EXPECT_TRUE(heard.heard.empty());

    wolf.transform().setPosition({0.5f, 0, 0});
    engine.runFrames(1);
    // Comparing the whole list shows that the first step brings a begin and no stay. Both objects
    // hear it, although only the gate is a trigger.
    EXPECT_EQ(heard.heard, std::vector<std::string>{"begin Wolf"});
    EXPECT_EQ(wolfHeard.heard, std::vector<std::string>{"begin Gate"});

    engine.runFrames(4);
    EXPECT_EQ(heard.count("stay Wolf"), 4);
    EXPECT_EQ(heard.count("begin Wolf"), 1);

    wolf.transform().setPosition({3, 0, 0});
    // The second frame would show a repeated end or a late stay, as the end must be both single
    // and last.
    engine.runFrames(2);
    EXPECT_EQ(heard.heard.back(), "end Wolf");
    EXPECT_EQ(heard.count("end Wolf"), 1);
}

// Which pairs touch: every shape against a trigger box, and the pairs that never report.
TEST_F(PhysicsWorldTest, OnlyOverlappingPairsWithATriggerReport) {
    struct Case {
        std::string shape;
        glm::vec3 at;
        bool trigger;
        bool reports;
    };
    // The gate's faces lie 0.5 m from the origin. A sphere at 1.05 reaches down to 0.55 and misses
    // by 0.05 m, while the capsule at z = 0.9 reaches 0.4 and crosses the face.
    const std::vector<Case> cases = {
        {"box", {0.9f, 0, 0}, false, true},       // boxes of 1 m overlap by 0.1 m
        {"box", {1.1f, 0, 0}, false, false},      // apart by 0.1 m
        {"sphere", {0, 0.95f, 0}, false, true},   // radius 0.5 reaches into the box
        {"sphere", {0, 1.05f, 0}, false, false},
        {"capsule", {0, 0, 0.9f}, false, true},
        {"box", {0.5f, 0, 0}, true, true},        // two triggers meet too
        {"", {0, 0, 0}, false, false},            // no shape: scripted contacts only
    };
    for (const Case& c : cases) {
        Collider& gate = collider("Gate", "box", {0, 0, 0}, true);
        ContactLog& heard = listen(gate);
        Collider& body = collider("Body", c.shape, c.at, c.trigger);
        engine.runFrames(1);
        EXPECT_EQ(heard.count("begin Body"), c.reports ? 1 : 0) << c.shape << " at " << c.at.x << "," << c.at.y << "," << c.at.z;
        // Both go, and a frame runs, before the next case puts new objects with the same names in
        // the same place. Left behind, they would add contacts of their own.
        engine.destroy(gate.gameObject());
        engine.destroy(body.gameObject());
        engine.runFrames(1);
    }
    // Two solid bodies never report to each other.
    Collider& a = collider("A", "box", {0, 0, 0});
    // The boxes are 0.2 m apart and overlap by 0.8 m, so the silence comes from neither being a
    // trigger.
    ContactLog& heard = listen(a);
    collider("B", "box", {0.2f, 0, 0});
    engine.runFrames(2);
    EXPECT_TRUE(heard.heard.empty());
}

TEST_F(PhysicsWorldTest, SizesFollowTheFieldsAndTheObjectsScale) {
    Collider& gate = collider("Gate", "box", {0, 0, 0}, true);
    // Half of 4 puts the gate's face at x = 2, which the distances below are measured against.
    gate.size = {4, 1, 1};
    ContactLog& heard = listen(gate);
    Collider& ball = collider("Ball", "sphere", {2.3f, 0, 0});
    ball.radius = 0.4f;
    engine.runFrames(1);
    EXPECT_EQ(heard.count("begin Ball"), 1);  // 2 + 0.4 reaches 2.3

    // 2.5 - 0.4 = 2.1 lies past the face at 2, so the contact ends. With the radius doubled, 2.5 -
    // 0.8 = 1.7 is inside again and a second contact begins.
    ball.transform().setPosition({2.5f, 0, 0});
    engine.runFrames(1);
    EXPECT_EQ(heard.count("end Ball"), 1);
    ball.transform().setLocalScale({2, 2, 2});  // radius 0.8 now
    engine.runFrames(1);
    EXPECT_EQ(heard.count("begin Ball"), 2);

    ball.center = {3, 0, 0};  // the volume sits 6 m (scaled) off the object
    engine.runFrames(1);
    EXPECT_EQ(heard.count("end Ball"), 2);
}

TEST_F(PhysicsWorldTest, DisablingOrHidingEndsTheContactAndShowingBeginsItAgain) {
    Collider& gate = collider("Gate", "box", {0, 0, 0}, true);
    ContactLog& heard = listen(gate);
    Collider& wolf = collider("Wolf", "capsule", {0, 0, 0});
    engine.runFrames(1);
    gate.setEnabled(false);
    // Three frames, so that a repeated end or a stay from the disabled gate would show up in the
    // list.
    engine.runFrames(3);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"begin Wolf", "end Wolf"}));
    gate.setEnabled(true);
    engine.runFrames(1);
    EXPECT_EQ(heard.heard.back(), "begin Wolf");

    // Emptied so that the second half compares only the lines that hiding the wolf brings.
    heard.heard.clear();
    wolf.gameObject().setActive(false);
    engine.runFrames(3);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"end Wolf"});
    wolf.gameObject().setActive(true);
    engine.runFrames(1);
    EXPECT_EQ(heard.heard.back(), "begin Wolf");
}

TEST_F(PhysicsWorldTest, ADestroyedColliderLeavesQuietlyAndTheLastOneTakesTheWorldWithIt) {
    Collider& gate = collider("Gate", "box", {0, 0, 0}, true);
    ContactLog& heard = listen(gate);
    Collider& wolf = collider("Wolf", "capsule", {0, 0, 0});
    engine.runFrames(1);
    // A null here would crash the next line, so the test stops instead.
    ASSERT_NE(PhysicsWorld::find(engine), nullptr);
    EXPECT_EQ(PhysicsWorld::find(engine)->colliderCount(), 2u);
    engine.destroy(wolf.gameObject());
    engine.runFrames(2);
    // Destroying a collider sends no end, unlike disabling or hiding it. A listener that counts
    // begins against ends has to allow for this.
    EXPECT_EQ(heard.heard, std::vector<std::string>{"begin Wolf"});
    engine.destroy(gate.gameObject());
    engine.runFrames(1);
    // With no colliders left there is no world, so a PhysicsWorld reference must not be kept past
    // the last one.
    EXPECT_EQ(PhysicsWorld::find(engine), nullptr);
}

TEST_F(PhysicsWorldTest, AnObjectsOwnCollidersAreOneBodyAndNeverTouch) {
    Collider& wolf = collider("Wolf", "capsule", {0, 0, 0});
    ContactLog& heard = listen(wolf);
    // A trigger overlapping its parent's capsule, which would report if the two were separate
    // bodies. Being the wolf's child is what joins them.
    Collider& strike = collider("AttackBox", "box", {0, 0, 0.5f}, true, &wolf.gameObject());
    ContactLog& strikeHeard = listen(strike);
    Collider& rabbit = collider("Rabbit", "sphere", {0, 0, 0.9f}, true);
    engine.runFrames(2);
    EXPECT_EQ(strikeHeard.count("begin Wolf"), 0);
    EXPECT_EQ(heard.count("begin AttackBox"), 0);
    // Shows that the strike box does work: it spans z from 0 to 1, and the rabbit's sphere starts
    // at 0.4.
    EXPECT_EQ(strikeHeard.count("begin Rabbit"), 1);
    (void)rabbit;
}

TEST_F(PhysicsWorldTest, ContactsWaitForTheFixedStepAndFreezeWithTime) {
    Collider& gate = collider("Gate", "box", {0, 0, 0}, true);
    ContactLog& heard = listen(gate);
    collider("Wolf", "capsule", {0, 0, 0});
    // The two overlap from the start, but at time scale 0 no fixed step runs, so five frames find
    // nothing.
    engine.setTimeScale(0);
    engine.runFrames(5);
    EXPECT_TRUE(heard.heard.empty());
    engine.setTimeScale(1);
    engine.runFrames(1);
    // Exactly one line: the frozen frames are not made up for with extra steps, which would add
    // stays.
    EXPECT_EQ(heard.heard, std::vector<std::string>{"begin Wolf"});
}

TEST_F(PhysicsWorldTest, ScriptedContactsStillReachBothObjects) {
    Collider& gate = collider("Gate", "", {0, 0, 0}, true);
    ContactLog& heard = listen(gate);
    Collider& wolf = collider("Wolf", "", {50, 0, 0});
    ContactLog& wolfHeard = listen(wolf);
    // The two are 50 m apart, so the lines can only come from this call. Two frames add no stay or
    // end, because the world does not carry on a contact delivered by hand.
    platform::deliverContact(gate, wolf, ContactPhase::Begin);
    engine.runFrames(2);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"begin Wolf"});
    EXPECT_EQ(wolfHeard.heard, std::vector<std::string>{"begin Gate"});
}

TEST_F(PhysicsWorldTest, RayCastsFindTheNearestSolidAndTriggersOnlyWhenAsked) {
    collider("Near", "box", {0, 0, 5}, true);
    Collider& far = collider("Far", "box", {0, 0, 10});
    // The nearest solid on the ray's path, but its object is inactive, so the casts below must
    // pass through it.
    collider("Hidden", "box", {0, 0, 3}).gameObject().setActive(false);
    PhysicsWorld& world = PhysicsWorld::of(engine);

    // The direction has length 2 on purpose. The distance still comes out in metres, 10 - 0.5 =
    // 9.5 to the near face, so the length of the direction does not scale it.
    auto hit = world.raycast({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &far);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    auto withTriggers = world.raycast({0, 0, 0}, {0, 0, 1}, 100, true);
    ASSERT_TRUE(withTriggers.has_value());
    // The trigger's face at z = 4.5 comes before Far's at 9.5, so the flag changes which collider
    // is hit.
    EXPECT_EQ(withTriggers->collider->gameObject().name(), "Near");

    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 9).has_value());  // too short
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, -1}, 100).has_value());
    // A zero direction points nowhere: the cast gives no hit and writes the refusal to the log.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, 100).has_value());
    EXPECT_TRUE(Log::contains("ray cast refused"));
}

TEST_F(PhysicsWorldTest, PushOutMovesABodyOutOfSolidsButNotOutOfTriggers) {
    collider("Rock", "box", {0, 0, 0});
    collider("Mist", "box", {5, 0, 0}, true);
    Collider& wolf = collider("Wolf", "sphere", {-3, 0, 0});
    PhysicsWorld& world = PhysicsWorld::of(engine);
    // Asks about a position passed in, not the wolf's own. At -0.8 the sphere of radius 0.5
    // reaches x = -0.3, which is 0.2 m inside the rock's face at -0.5, so it is moved back to -1.
    const glm::vec3 out = world.pushOut(wolf, {-0.8f, 0, 0});
    EXPECT_NEAR(out.x, -1.0f, 0.02f);  // touching the rock's face, not inside it
    EXPECT_NEAR(out.y, 0.0f, 1e-4f);
    const glm::vec3 inMist = world.pushOut(wolf, {5, 0, 0});
    EXPECT_NEAR(inMist.x, 5.0f, 1e-4f);
    EXPECT_EQ(wolf.transform().position().x, -3.0f);  // asking moves nothing
}

TEST_F(PhysicsWorldTest, TerrainHeightIsReadUnderAPointAndATerrainTriggersContacts) {
    Collider& ground = collider("Ground", "terrain", {10, 1, 0});
    // Three samples a side need nine heights. Over a width of 4 centred on x = 10 they stand at 8,
    // 10 and 12.
    ground.terrainResolution = 3;
    ground.size = {4, 1, 4};
    ground.heights = {0, 0, 0, 0, 2, 0, 0, 0, 0};  // a bump in the middle
    engine.runFrames(1);
    PhysicsWorld& world = PhysicsWorld::of(engine);
    float h = -1;
    ASSERT_TRUE(world.groundHeightAt({10, 0, 0}, h));
    // The object's own height counts: 1 + 2 = 3 on the bump. At x = 11, halfway to a sample of 0,
    // the ground is 1 + 1 = 2.
    EXPECT_NEAR(h, 3.0f, 1e-4f);
    ASSERT_TRUE(world.groundHeightAt({11, 0, 0}, h));
    EXPECT_NEAR(h, 2.0f, 1e-4f);
    // x = 0 lies outside the terrain's span from 8 to 12, so there is no height to give.
    EXPECT_FALSE(world.groundHeightAt({0, 0, 0}, h));

    // The sphere's lowest point is 3.2 - 0.5 = 2.7, below the bump's top at 3. At 3.8 it is 3.3
    // and clear of the ground.
    Collider& mark = collider("Mark", "sphere", {10, 3.2f, 0}, true);
    ContactLog& heard = listen(mark);
    engine.runFrames(1);
    EXPECT_EQ(heard.count("begin Ground"), 1);
    mark.transform().setPosition({10, 3.8f, 0});
    engine.runFrames(1);
    EXPECT_EQ(heard.count("end Ground"), 1);
}

TEST_F(PhysicsWorldTest, AnUnknownShapeIsAnErrorAndTakesNoPart) {
    Collider& gate = collider("Gate", "box", {0, 0, 0}, true);
    ContactLog& heard = listen(gate);
    collider("Cloud", "cloud", {0, 0, 0});
    engine.runFrames(3);
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_TRUE(Log::contains("Collider on Cloud: there is no shape \"cloud\""));
}

TEST_F(PhysicsWorldTest, SceneFilesSetTheShapeFields) {
    writeContent("scene.json", R"({"objects": [
      {"name": "Gate", "components": [{"type": "Collider", "fields": {"isTrigger": true, "shape": "sphere",
        "radius": 2, "center": [0, 0, 3]}}]},
      {"name": "Wolf", "transform": {"position": [0, 0, 4.5]}, "components": [{"type": "Collider", "fields": {
        "shape": "capsule", "radius": 0.3, "height": 1.5}}]}]})");
    ASSERT_NE(engine.scenes().loadSceneNow("scene.json"), nullptr);
    Collider& gate = *engine.find("Gate")->getComponent<Collider>();
    // The scene file gives the shape as text; shapeKind() shows that it was understood as a
    // sphere.
    EXPECT_EQ(gate.shapeKind(), Collider::Shape::Sphere);
    EXPECT_EQ(gate.center, glm::vec3(0, 0, 3));
    // Added after loading but before the first frame, so the log is there when the contact begins.
    ContactLog& heard = listen(gate);
    engine.runFrames(1);
    EXPECT_EQ(heard.count("begin Wolf"), 1);  // 3 + 2 + 0.3 reaches past 4.5
}

}  // namespace
}  // namespace platform
