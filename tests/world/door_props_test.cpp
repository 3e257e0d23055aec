// The door, gate and beam props of content/templates/props: each spawns whole, shows its
// on-screen control when the wolf's door-sensing collider walks in, and its model swings
// or slides to the state the control asks for.

#include "missions/wolf_level_6.h"
#include "platform/character/animal_controller.h"
#include "platform/content/content.h"
#include "platform/content/template.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "world_fixture.h"

#include <glm/gtx/norm.hpp>

namespace game::world_test {
namespace {

// Each test spawns a prop from its shipped template and drives it by delivering contacts by hand,
// so a mistake in the template's object paths, controls or animation shows up here as well as one
// in the scripts. The wolf is a lone tagged collider; no wolf model or movement is involved.
class DoorPropsTest : public WorldTest {
protected:
    DoorPropsTest() : wolf(body("DoorSense", "Animal")) { engine.content().setRoot(MOONFANG_TEST_CONTENT_DIR); }

    platform::GameObject& prop(const std::string& file) {
        platform::GameObject* made = platform::spawn(*engine.content().loadTemplate("templates/props/" + file + ".json"));
        EXPECT_NE(made, nullptr) << file;
        engine.runFrames(1);
        return *made;
    }
    // The path is relative to the prop's root, with slashes between child names, so renaming a
    // child in a template breaks the tables below.
    platform::GameObject& part(platform::GameObject& root, const std::string& path) {
        return root.transform().find(path)->gameObject();
    }
    // The contact goes straight to the collider on the prop's root object, so that collider must
    // sit on the root and not on a child.
    void walkIn(platform::GameObject& root) {
        platform::deliverContact(*root.getComponent<platform::Collider>(), wolf, platform::ContactPhase::Begin);
    }

    platform::Collider& wolf;
};

TEST_F(DoorPropsTest, EachDoorShowsItsControlAndItsModelMovesWhenUsed) {
    struct Case {
        const char* file;
        const char* control;
        const char* moving;
        const char* sound;
    };
    for (const Case& c : {Case{"gate", "Controls/GateButton", "Hinge", "DoorOpen"},
                          Case{"gate2", "Controls/GateButton", "Hinge", "DoorOpen"},
                          Case{"castle_gate", "Controls/GateButton", "Portcullis", "DoorOpen"},
                          Case{"house_door", "Controls/GateButton", "Hinge", "DoorOpen"},
                          Case{"lawn_door", "Controls/DoorToggle", "Hinge", "MainDoorO"},
                          Case{"crate", "Controls/CrateToggle", "Lid", "CrateDoorO"}}) {
        platform::GameObject& root = prop(c.file);
        platform::GameObject& control = part(root, c.control);
        EXPECT_FALSE(control.activeSelf()) << c.file;
        walkIn(root);
        EXPECT_TRUE(control.activeSelf()) << c.file;
        platform::Transform& moving = part(root, c.moving).transform();
        // The pose is copied before the control is used, because the transform itself changes as
        // the animation runs.
        const glm::vec3 position = moving.localPosition();
        const glm::quat rotation = moving.localRotation();
        // A prop carries either a button or a toggle, so just the kind that is found gets used.
        if (auto* button = control.getComponent<platform::ui::Button>()) EXPECT_TRUE(button->click()) << c.file;
        if (auto* toggle = control.getComponent<platform::ui::Toggle>()) toggle->setIsOn(true);
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound}) << c.file;
        engine.advance(2);
        // Either kind of movement counts. A squared distance over 0.5 is a slide of about 0.71 m.
        // A quaternion dot under 0.9 is a turn of more than about 52 degrees, as the dot is the
        // cosine of half the angle; the absolute value is needed because q and -q are the same
        // rotation.
        const bool moved = glm::distance2(moving.localPosition(), position) > 0.5f ||
                           std::abs(glm::dot(moving.localRotation(), rotation)) < 0.9f;
        EXPECT_TRUE(moved) << c.file << ": the model swings or slides open";
        engine.destroy(root);
        engine.runFrames(1);
    }
    // Checked once after the loop, so a pose complaint from any of the six props fails the test.
    EXPECT_FALSE(platform::Log::contains("StatePose on"));
}

TEST_F(DoorPropsTest, TheBeamKillsTheLevelSixWolfThatWalksIntoIt) {
    platform::GameObject& beam = prop("laser_beam");
    // The beam needs a body tagged "PlayerWolf"; the fixture's door-sensing collider is tagged
    // "Animal" and would not do.
    platform::Collider& wolfBody = body("Wolf", "PlayerWolf");
    auto& controller = wolfBody.gameObject().addComponent<platform::AnimalController>();
    auto& script = engine.createObject("Script").addComponent<WolfLevel_6>();
    script.animal = &wolfBody.gameObject();
    engine.runFrames(1);
    platform::deliverContact(*beam.getComponent<platform::Collider>(), wolfBody, platform::ContactPhase::Begin);
    EXPECT_EQ(controller.state(), platform::AnimalController::Death);
    EXPECT_EQ(sounds(), std::vector<std::string>{"GunFire"});
}

}  // namespace
}  // namespace game::world_test
