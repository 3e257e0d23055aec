// Dialogue boxes type their text each time they are shown: one wait per visible
// character, none for tags, and a hidden box stops where it is.

#include "missions/display_dialog.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game {
namespace {

using ::testing::ElementsAre;

class DisplayDialogTest : public testing_support::EngineTest {
protected:
    // The box is hidden before the component is added, so nothing types until a test shows it. By
    // then the label and the delay of 0.1 s are set.
    DisplayDialogTest() {
        box = &engine.createObject("Box");
        box->setActive(false);
        platform::GameObject& line = engine.createObject("Line", box);
        label = &line.addComponent<platform::ui::Text>();
        dialog = &box->addComponent<DisplayDialog>();
        dialog->paragraph = label;
        dialog->delayTime = 0.1f;
    }

    // The box shown with an empty label, so that nothing is typing yet.
    void showEmpty() {
        // Showing the box types whatever the label holds, so the label is emptied first. Tests can
        // then start a routine of their own without a second one writing to the label.
        label->setText("");
        box->setActive(true);
    }

    // The label after each frame, whenever it changed, for `seconds` of game time.
    std::vector<std::string> watch(double seconds) {
        // The list starts with the text before the first tick. Changes that fall into the same
        // frame appear as one entry.
        std::vector<std::string> states{label->text()};
        const double end = engine.time() + seconds;
        // The small margin keeps rounding in the summed frame times from adding an extra frame at
        // the end.
        while (engine.time() < end - 1e-9) {
            engine.tick();
            if (label->text() != states.back()) states.push_back(label->text());
        }
        return states;
    }

    platform::GameObject* box = nullptr;
    platform::ui::Text* label = nullptr;
    DisplayDialog* dialog = nullptr;
};

// The first state is already "G", typed while the box was being shown. Each character inside the
// tag gets its own pair, so the label holds closed markup at every step.
TEST_F(DisplayDialogTest, ShowingTheBoxTypesItsTextWithTheTagsKept) {
    label->setText("Go <b>now</b>!");
    box->setActive(true);
    EXPECT_EQ(dialog->strtext, "Go <b>now</b>!");
    EXPECT_THAT(watch(1), ElementsAre("G", "Go", "Go ", "Go <b>n</b>", "Go <b>n</b><b>o</b>",
                                      "Go <b>n</b><b>o</b><b>w</b>", "Go <b>n</b><b>o</b><b>w</b>!"));
}

TEST_F(DisplayDialogTest, EachVisibleCharacterCostsOneWaitAndTagsNone) {
    showEmpty();
    const platform::RoutineId run = dialog->startRoutine(dialog->SetTextRoutine("Go <b>now</b>!"));
    engine.advance(0.69);
    EXPECT_TRUE(engine.scheduler().isRunning(run)) << "seven waits of 0.1 s";
    // Seven characters take 0.7 s, and the extra 8/60 s allows for waits that end on the frame
    // after they are due. If the two tags cost a wait each, the run would need 0.9 s and still be
    // going at about 0.83 s.
    engine.advance(0.7 + 8.0 / 60 - 0.69);
    EXPECT_FALSE(engine.scheduler().isRunning(run)) << "the tags added no wait";
}

// With nothing to wait for, the routine clears the old text and finishes inside startRoutine, so
// no tick is needed.
TEST_F(DisplayDialogTest, AnEmptyTextEndsAtOnce) {
    showEmpty();
    label->setText("left over");
    const platform::RoutineId run = dialog->startRoutine(dialog->SetTextRoutine(""));
    EXPECT_FALSE(engine.scheduler().isRunning(run));
    EXPECT_EQ(label->text(), "");
}

// Five characters make five waits, 0.5 s in all. At 0.49 s the text is complete, but the wait
// after the last character is still running.
TEST_F(DisplayDialogTest, APlainTextWaitsForEveryCharacterSpacesAndLineBreaksIncluded) {
    showEmpty();
    const platform::RoutineId run = dialog->startRoutine(dialog->SetTextRoutine("a b\nc"));
    engine.advance(0.49);
    EXPECT_TRUE(engine.scheduler().isRunning(run));
    EXPECT_EQ(label->text(), "a b\nc");
    engine.advance(0.15);
    EXPECT_FALSE(engine.scheduler().isRunning(run));
}

TEST_F(DisplayDialogTest, TheDelayIsReadAnewForEveryCharacter) {
    showEmpty();
    const platform::RoutineId run = dialog->startRoutine(dialog->SetTextRoutine("abc"));
    engine.advance(0.05);
    // The wait after "a" has already begun with 0.1 s and keeps that length. The wait after "b"
    // takes the new value, so "c" comes at about 1.1 s: not yet at 1.05 s, but there at 1.2 s.
    dialog->delayTime = 1;
    engine.advance(0.1);
    EXPECT_EQ(label->text(), "ab");
    engine.advance(0.9);
    EXPECT_EQ(label->text(), "ab");
    engine.advance(0.15);
    EXPECT_EQ(label->text(), "abc");
    EXPECT_TRUE(engine.scheduler().isRunning(run));
}

// Showing the box takes its text from the label. After 0.15 s the label holds only "Ho", so that
// becomes the whole text and the rest of "Howl" is lost.
TEST_F(DisplayDialogTest, ABoxHiddenHalfwayTypesOnlyWhatItHadWhenShownAgain) {
    label->setText("Howl");
    box->setActive(true);
    engine.advance(0.15);
    EXPECT_EQ(label->text(), "Ho");
    box->setActive(false);
    engine.advance(1);
    EXPECT_EQ(label->text(), "Ho");
    box->setActive(true);
    EXPECT_EQ(dialog->strtext, "Ho");
    EXPECT_THAT(watch(1), ElementsAre("H", "Ho"));
}

TEST_F(DisplayDialogTest, StartingAgainWhileTypingRunsTwoRunsIntoOneLabel) {
    label->setText("ab");
    box->setActive(true);
    engine.advance(0.05);
    dialog->StartDialog();
    EXPECT_EQ(label->text(), "a") << "the new run clears the label and types its first character";
    engine.advance(1);
    EXPECT_EQ(label->text(), "abb") << "the first run's second character lands after the second run's first";
}

// A missing label is reported when the box is shown, and the message names the object to look for.
TEST_F(DisplayDialogTest, ABoxWithoutALabelIsALoggedError) {
    dialog->paragraph = nullptr;
    box->setActive(true);
    EXPECT_TRUE(platform::Log::contains("DisplayDialog on Box: paragraph is not set; nothing is typed"));
}

}  // namespace
}  // namespace game
