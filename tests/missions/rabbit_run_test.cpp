// The scripted rabbit: it flees on cue, is caught once by the wolf's strike, counts like a
// checkpoint of level 1, dies half a second later and leaves its pickup 3 s after that.

#include "mission_fixture.h"

#include "missions/rabbit_run.h"
#include "missions/wolf_level_1.h"
#include "platform/anim/animator.h"
#include "platform/content/content.h"
#include "platform/render/mesh_renderer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using ::testing::ElementsAre;
using missions_test::Heard;

// The rabbit is built by hand beneath the level's Rabbits object, with no checkpoint fields set,
// so each test chooses for itself whether the catch counts as an objective. Contacts are handed
// over through touch, and the clock does the rest.
class RabbitRunTest : public missions_test::MissionTest {
protected:
    void SetUp() override {
        writeContent("templates/pickup.json", R"({"object": {"name": "RabbitPickup"}})");
        loadLevel(1);
        platform::GameObject& root = at("Rabbits");
        platform::GameObject& holder = engine.createObject("WhiteTail", &root);
        // The holder stays inactive until its components and the rabbit's fields are filled in, so
        // the rabbit starts with its template, ring and indicator already in place.
        holder.setActive(false);
        holder.transform().setPosition({4, 0, 2});
        holder.addComponent<platform::Animator>().states = {"Rab_Idle", "Rab_Run", "Death"};
        holder.addComponent<platform::Collider>().isTrigger = true;
        ring = &engine.createObject("Ring", &holder).addComponent<platform::MeshRenderer>();
        engine.createObject("Indicator", &root);
        rabbit = &holder.addComponent<RabbitRun>();
        rabbit->pickupTemplate = engine.content().loadTemplate("templates/pickup.json");
        rabbit->animalRadius = ring;
        rabbit->indicatorDisable = &at("Rabbits/Indicator");
        holder.setActive(true);
        // One frame lets the rabbit start. The tests rely on the animator, volume and event it has
        // found or made by then.
        run(1.0 / 60);
        // Kept on the now() clock, so waits measured from here leave out the setup frame.
        heardFrom_ = now();
    }

    const std::string& rabbitState() const { return rabbit->gameObject().getComponent<platform::Animator>()->currentState(); }
    platform::GameObject* pickup() const { return object("RabbitPickup"); }
    // Striker carries the AttackBox tag, which is what sets this contact apart from those of Wolf
    // and Stranger. The contact is delivered directly, so positions and physics play no part.
    void strike() { touch("Rabbits/WhiteTail", "Striker"); }

    RabbitRun* rabbit = nullptr;
    platform::MeshRenderer* ring = nullptr;
    double heardFrom_ = 0;
};

TEST_F(RabbitRunTest, StartingFindsItsAnimatorAndVolume) {
    EXPECT_EQ(rabbit->_animal.get(), rabbit->gameObject().getComponent<platform::Animator>());
    EXPECT_EQ(rabbit->my_Collider.get(), rabbit->gameObject().getComponent<platform::Collider>());
    ASSERT_NE(rabbit->my_Events, nullptr);
}

TEST_F(RabbitRunTest, FleeingPlaysTheRunAndTurnsTheRingRed) {
    rabbit->RabbitRuns();
    EXPECT_EQ(rabbitState(), "Rab_Run");
    EXPECT_EQ(ring->color, glm::vec4(1, 0, 0, 1));
    rabbit->RabbitRuns();
    EXPECT_EQ(rabbitState(), "Rab_Run") << "it may be told again";
}

// Every optional checkpoint field is set here, so one catch must tick the list, switch stages,
// show the linked objects, fade and hide the controls. The checks before the first runUntil cover
// what happens within the strike itself.
TEST_F(RabbitRunTest, TheCatchCountsLikeACheckpointAndThePickupFollows) {
    rabbit->isCheckpont = true;
    rabbit->toDoNumber = 1;
    rabbit->conffety = &at("Sparkles");
    rabbit->nextDestination = &at("Next");
    rabbit->sceneNo = 3;
    rabbit->disableToDoLis = true;
    rabbit->my_Events->addListener([](platform::Component*) { platform::Journal::record("reactions"); });

    // Taken before the strike because all the later delays are counted from this moment.
    const double caught = now();
    strike();
    EXPECT_FALSE(rabbit->my_Collider->enabled());
    EXPECT_TRUE(isShown("UI/On"));
    EXPECT_TRUE(isShown("Sparkles"));
    EXPECT_TRUE(isShown("Next"));
    EXPECT_TRUE(isShown("Fade"));
    EXPECT_FALSE(isShown("UI/ToDo"));
    EXPECT_FALSE(isShown("UI/Controls"));

    // Strikes again with no time passed. The first strike has already switched the volume off, so
    // this one must neither count a step nor start a second death.
    strike();
    // The checks stand 0.05 s either side of each deadline: 0.45 and 0.55 around the death at 0.5
    // s, then 3.45 and 3.55 around the pickup at 0.5 + 3 = 3.5 s.
    runUntil(caught + 0.45);
    EXPECT_EQ(rabbitState(), "Rab_Idle");
    EXPECT_TRUE(isShown("Rabbits/Indicator"));
    runUntil(caught + 0.55);
    EXPECT_EQ(rabbitState(), "Death");
    EXPECT_FALSE(isShown("Rabbits/Indicator"));
    EXPECT_EQ(steps(), 1) << "caught once: the second strike found the volume off";
    EXPECT_THAT(stagesShown(), ElementsAre(3));
    runUntil(caught + 3.45);
    EXPECT_EQ(pickup(), nullptr);
    EXPECT_TRUE(isShown("Rabbits/WhiteTail"));

    // Moved after the death but before the pickup is due, which proves the place is read when the
    // pickup is made and not when the rabbit was caught: y 1 gives a pickup at y 1.5.
    rabbit->transform().setPosition({6, 1, -2});
    runUntil(caught + 3.55);
    ASSERT_NE(pickup(), nullptr);
    EXPECT_EQ(pickup()->transform().position(), glm::vec3(6, 1.5f, -2)) << "half a unit above where it lay at that moment";
    EXPECT_FALSE(isShown("Rabbits/WhiteTail"));

    // An empty prefix matches every journal line. Keeping sounds and reactions in one list lets
    // their relative order be checked, which two separate lists would lose.
    std::vector<Heard> lines;
    for (const Heard& h : heard(""))
        if (h.line.starts_with("sound ") || h.line == "reactions") lines.push_back(h);
    expectTimeline(lines, {{caught, "sound Conffeti"}, {caught, "reactions"}, {caught, "sound Duck"}});
    // Only vibrations within two frames of the death are counted, so one recorded at another
    // moment, such as the catch, does not upset the result.
    int diedWithAVibration = 0;
    for (const Heard& h : heard("vibrate 45"))
        if (h.time >= caught + 0.5 - 1e-6 && h.time <= caught + 0.5 + 2.0 / 60) ++diedWithAVibration;
    EXPECT_EQ(diedWithAVibration, 1);
}

// isCheckpont is left unset, so the death and pickup must run without a step, a stage change or a
// tick on the list.
TEST_F(RabbitRunTest, WithoutAnObjectiveTheRabbitStillDiesAndLeavesItsPickup) {
    strike();
    // Four seconds is past the 3.5 s at which the pickup is due.
    runUntil(heardFrom_ + 4);
    EXPECT_EQ(steps(), 0);
    EXPECT_NE(pickup(), nullptr);
    EXPECT_FALSE(isShown("Rabbits/WhiteTail"));
    EXPECT_FALSE(isShown("UI/On"));
    EXPECT_THAT(stagesShown(), ElementsAre(0));
}

// Neither body has the AttackBox tag: Wolf is tagged PlayerWolf and Stranger has no tag.
TEST_F(RabbitRunTest, TheWolfWalkingIntoItCatchesNothing) {
    touch("Rabbits/WhiteTail", "Wolf");
    touch("Rabbits/WhiteTail", "Stranger");
    runUntil(heardFrom_ + 4);
    EXPECT_TRUE(rabbit->my_Collider->enabled());
    EXPECT_EQ(pickup(), nullptr);
    EXPECT_TRUE(isShown("Rabbits/WhiteTail"));
    EXPECT_THAT(heardLines(), ::testing::IsEmpty());
}

TEST_F(RabbitRunTest, APausedGameHoldsTheDeathBack) {
    strike();
    engine.setTimeScale(0);
    engine.advance(10);
    EXPECT_NE(rabbitState(), "Death");
    EXPECT_EQ(pickup(), nullptr);
    engine.setTimeScale(1);
    // The 10 s spent at time scale 0 count for nothing, so the full 3.5 s still has to pass after
    // the game resumes.
    run(3.6);
    EXPECT_NE(pickup(), nullptr);
}

}  // namespace
}  // namespace game
