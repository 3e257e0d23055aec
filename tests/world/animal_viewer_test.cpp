// The animal viewer scene shows every animal model in content on its own turntable, and
// its buttons step through the models and through the framed model's animations.

#include "app/game_registry.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "world/animal_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

// Loads the viewer scene from the game's real content and checks it against the model files on
// disk. The constructor replaces the temporary content folder with the real one, registers the
// component types the scene needs, then loads it and runs two frames before looking up the viewer.
// The tests act through the canvas buttons and read the labels, the camera and the viewer's own
// state.
class AnimalViewerTest : public testing_support::EngineTest {
protected:
    AnimalViewerTest() {
        engine.content().setRoot(MOONFANG_TEST_CONTENT_DIR);
        app::registerGameComponents(engine.registry());
        EXPECT_TRUE(engine.scenes().loadSceneNow("demo/animals.json"));
        engine.runFrames(2);
        viewer = engine.find("Viewer")->getComponent<AnimalViewer>();
    }
    // Runs a frame after the click, so the labels and camera are up to date when the test reads
    // them.
    void press(const char* button) {
        engine.find(std::string("Canvas/") + button)->getComponent<platform::ui::Button>()->click();
        engine.runFrames(1);
    }
    std::string text(const char* label) const { return engine.find(std::string("Canvas/") + label)->getComponent<platform::ui::Text>()->text(); }

    AnimalViewer* viewer = nullptr;
};

// Every file must be listed in the viewer, and the number of models standing must equal the number
// of files. A model file added without listing it therefore fails here.
TEST_F(AnimalViewerTest, EveryAnimalModelInContentStandsOnATurntable) {
    ASSERT_NE(viewer, nullptr);
    std::size_t models = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(MOONFANG_TEST_CONTENT_DIR) + "/templates/animals")) {
        ++models;
        bool listed = false;
        // The list may hold empty entries, hence the check before path() is called.
        for (const auto& animal : viewer->animals) listed = listed || (animal && animal->path() == "templates/animals/" + file.path().filename().string());
        EXPECT_TRUE(listed) << file.path().filename() << " is not in the viewer";
    }
    EXPECT_EQ(viewer->gameObject().children().size(), models);
    for (const auto& model : viewer->gameObject().children()) {
        EXPECT_NE(model->getComponent<DemoAnimator>(), nullptr) << model->name();
        EXPECT_NE(model->getComponent<platform::Animator>(), nullptr) << model->name();
    }
}

TEST_F(AnimalViewerTest, TheButtonsStepTheAnimationsAndTheModels) {
    EXPECT_EQ(text("AnimalName"), "Wolf (male)");
    EXPECT_EQ(text("AnimationName"), "Idle (0)");
    press("NextAnimation");
    EXPECT_EQ(text("AnimationName"), "Walk (1)");
    press("NextAnimation");
    EXPECT_EQ(text("AnimationName"), "Run (2)");
    // Three steps back from 2 give 1, 0 and then size.
    press("BackAnimation");
    press("BackAnimation");
    press("BackAnimation");
    const DemoAnimator& table = *viewer->turntable();
    EXPECT_EQ(table.number(), table.size) << "back from 0 goes round to the top";

    const glm::vec3 cameraBefore = engine.find("Camera")->transform().position();
    press("NextAnimal");
    EXPECT_EQ(text("AnimalName"), "Wolf cub");
    // Moving to the next model shifts the camera along x by one spacing.
    EXPECT_NEAR(engine.find("Camera")->transform().position().x - cameraBefore.x, viewer->spacing, 1e-3);
    // The first press returns from the cub to the first model, and the second wraps round to the
    // highest index.
    press("BackAnimal");
    press("BackAnimal");
    EXPECT_EQ(viewer->shown(), static_cast<int>(viewer->gameObject().children().size()) - 1) << "round to the last";
}

}  // namespace
}  // namespace game
