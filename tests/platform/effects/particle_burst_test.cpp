// Particle bursts: pieces thrown within their cone that fly, fall and are gone after their
// lifetime; a burst played again starting over; the number of pieces kept within bounds;
// a burst thrown whenever its object is shown; and one played by a wolf's strike from a
// scene file.

#include "support/engine_fixture.h"

#include "platform/character/animal_controller.h"
#include "platform/effects/particle_burst.h"
#include "platform/object/game_object.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using platform::ParticleBurst;

// Makes bursts at (2, 1, 3) and looks at their pieces, which are child objects of the burst,
// active only while they fly. The tests play a burst, run frames and compare what flying() says
// with the children that are shown.
class ParticleBurstTest : public testing_support::EngineTest {
protected:
    // The object is inactive while the component is added and configured, because the pieces are
    // made when it wakes: a count set after that would come too late.
    ParticleBurst& burst(const std::function<void(ParticleBurst&)>& configure = {}) {
        GameObject& o = engine.createObject("Burst");
        o.setActive(false);
        o.transform().setPosition({2, 1, 3});
        auto& b = o.addComponent<ParticleBurst>();
        if (configure) configure(b);
        o.setActive(true);
        return b;
    }
    // The pointers belong to the burst's children, so they must not be used after the burst is
    // destroyed.
    static std::vector<const platform::Transform*> shown(const ParticleBurst& b) {
        std::vector<const platform::Transform*> out;
        for (const auto& child : b.gameObject().children())
            if (child->activeSelf()) out.push_back(&child->transform());
        return out;
    }
};

TEST_F(ParticleBurstTest, PiecesFlyOutFallAndAreGoneAfterTheirLifetime) {
    ParticleBurst& b = burst([](ParticleBurst& p) {
        p.count = 20;
        p.lifetime = 1;
        p.spread = 30;
        p.gravity = 0;  // straight lines first, to see the cone
    });
    EXPECT_EQ(b.gameObject().children().size(), 20u) << "made once, when it wakes";
    EXPECT_TRUE(shown(b).empty()) << "hidden until thrown";
    b.Play();
    EXPECT_EQ(b.flying(), 20);
    engine.runFrames(15);
    float lowest = 1e9f;
    for (const auto* t : shown(b)) {
        const glm::vec3 moved = t->position() - glm::vec3(2, 1, 3);
        EXPECT_GT(moved.y, 0.3f) << "thrown upward";
        // One degree more than the spread of 30 allows for rounding. At height h a piece may be at
        // most h * tan(31), about 0.6 h, from the axis.
        EXPECT_LT(glm::length(glm::vec2(moved.x, moved.z)), moved.y * std::tan(glm::radians(31.0f)) + 1e-3f)
            << "within the cone";
        lowest = std::min(lowest, moved.y);
    }
    EXPECT_EQ(shown(b).size(), 20u);
    // Changed in mid-flight, so gravity has to be read while the pieces move and not fixed when
    // they are thrown.
    b.gravity = 30;
    engine.runFrames(45);
    bool falling = false;
    // The 1 is the burst's own height. One piece below the lowest height seen at frame 15 is
    // enough.
    for (const auto* t : shown(b)) falling = falling || t->position().y - 1 < lowest;
    EXPECT_TRUE(falling) << "gravity brings them down again";
    // Some pieces must still be shown after 60 frames, and none after 65.
    engine.runFrames(5);
    EXPECT_EQ(b.flying(), 0);
    EXPECT_TRUE(shown(b).empty());

    b.Play();
    engine.runFrames(30);
    b.Play();
    EXPECT_EQ(b.flying(), 20) << "played again, the burst starts over";
    // No frame has run since Play, so restarting must itself put every piece back at the origin of
    // the burst.
    for (const auto* t : shown(b)) EXPECT_EQ(t->position(), glm::vec3(2, 1, 3));
}

TEST_F(ParticleBurstTest, ThePiecesAreKeptWithinBounds) {
    struct Case {
        int count;
        std::size_t made;
    };
    // A negative count makes no pieces, and a huge one stops at kMaxPieces, so a content file
    // cannot ask for an unbounded number of objects.
    for (const Case c : {Case{0, 0}, Case{-4, 0}, Case{5, 5}, Case{100000, ParticleBurst::kMaxPieces}}) {
        ParticleBurst& b = burst([&c](ParticleBurst& p) { p.count = c.count; });
        EXPECT_EQ(b.gameObject().children().size(), c.made) << c.count;
        b.Play();
        EXPECT_EQ(b.flying(), static_cast<int>(c.made));
        engine.destroy(b.gameObject());
        engine.tick();
    }
}

TEST_F(ParticleBurstTest, ABurstThrownWhenItsObjectIsShown) {
    ParticleBurst& b = burst([](ParticleBurst& p) { p.playOnEnable = true; });
    // Activating the object in burst() was enough; nobody called Play.
    EXPECT_EQ(b.flying(), b.count);
    engine.runFrames(90);
    EXPECT_EQ(b.flying(), 0);
    b.gameObject().setActive(false);
    // Showing it again throws the pieces anew, not just the first time.
    b.gameObject().setActive(true);
    EXPECT_EQ(b.flying(), b.count);
}

TEST_F(ParticleBurstTest, AWolfsStrikeThrowsItsBurst) {
    writeContent("field.json", R"({"objects": [
      {"name": "Wolf", "components": [
         {"type": "AnimalController", "fields": {"onStrike": [{"call": "@/Wolf/Dust:ParticleBurst.Play"}]}}],
       "children": [
         {"name": "Bite", "tag": "AttackBox"},
         {"name": "Dust", "components": [{"type": "ParticleBurst", "fields": {"count": 8, "shape": "sphere"}}]}]}]})");
    platform::AnimalController::registerType(engine.registry());
    ASSERT_NE(engine.scenes().loadSceneNow("field.json"), nullptr);
    engine.runFrames(1);
    auto* dust = engine.find("Wolf/Dust")->getComponent<ParticleBurst>();
    // Showing the scene must not throw the dust, so the pieces counted below come from the strike.
    EXPECT_EQ(dust->flying(), 0);
    engine.find("Wolf")->getComponent<platform::AnimalController>()->attack();
    // Checked without running a frame: attack() has to raise onStrike at once, and its listed call
    // plays the burst before attack() returns.
    EXPECT_EQ(dust->flying(), 8);
}

}  // namespace
