// Level 1's own content in the real gameplay scene: either answer at the pond leads to a
// level that completes on exactly its target, the skip control cuts the talk short, and
// striking a rabbit with young fails the lesson.

#include "app/game_registry.h"
#include "core/util.h"
#include "level/game_manager.h"
#include "missions/wolf_level_1.h"
#include "platform/physics/collider.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "support/real_gameplay_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// Plays the level through its own controls: presses buttons, reports contacts and lets time pass,
// then reads the step count and the outcome. Paths are resolved below Level1Content by at(), on
// which press(), touch() and isShown() rest. The waits between actions matter, since the level
// moves on by timers and a button that refuses its click fails the test.
class LevelOneContentTest : public testing_support::RealGameplayTest {
protected:
    void SetUp() override {
        RealGameplayTest::SetUp();
        ASSERT_NE(WolfLevel_1::Instance.get(), nullptr);
    }

    platform::GameObject& at(const std::string& path) const {
        platform::Transform* found = engine.find("Level1Content")->transform().find(path);
        if (found == nullptr) ADD_FAILURE() << "no Level1Content/" << path;
        return found->gameObject();
    }
    bool isShown(const std::string& path) const { return at(path).activeInHierarchy(); }
    // ASSERT leaves only this helper, not the calling test, so after a failed press the test runs
    // on and may report follow-up failures.
    void press(const std::string& path) {
        auto* button = at(path).getComponent<platform::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->click()) << path << " could not be pressed";
    }
    // Hands the contact straight to the two colliders, so neither body has to be moved to the
    // other.
    void touch(const std::string& trigger, const std::string& body) {
        platform::deliverContact(*at(trigger).getComponent<platform::Collider>(), *at(body).getComponent<platform::Collider>(),
                              platform::ContactPhase::Begin);
    }
    GameManager& game() const { return *GameManager::Instance; }
};

// The parameter is the name of the answer's button below Canvas/MissionHUD.
class LevelOneChoiceTest : public LevelOneContentTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelOneChoiceTest, EitherAnswerAtThePondCompletesTheLevelOnItsTarget) {
    press("Canvas/InstructionsPanel/BeginButton");
    engine.advance(10.5);
    press("Stages/Den/IntroCanvas/HuntPrompt/HuntButton");
    engine.advance(1.2);
    touch("Stages/Valley/PondMark", "Wolf");
    press(std::string("Canvas/MissionHUD/") + GetParam());
    engine.advance(3.2);
    touch("Stages/Valley/ReedsMark", "Wolf");
    press("Canvas/MissionHUD/Howl");
    engine.advance(8.8);
    press("Stages/DucksRise/CaptionCanvas/ContinueButton");
    touch("Stages/Valley/WarrenMark", "Wolf");
    engine.advance(1.2);
    touch("Stages/Valley/Warren/WhiteTail", "Wolf/AttackBox");
    engine.advance(1.2);
    EXPECT_EQ(game().achiveTarget, 5);
    EXPECT_FALSE(game().isGameOver);
    // Reaching the den is the sixth and last step: the count goes from 5 to the target, which ends
    // the level as completed.
    touch("Stages/Valley/DenMark", "Wolf");
    engine.advance(1);
    EXPECT_EQ(game().achiveTarget, game().totalTarget);
    EXPECT_TRUE(game().isGameOver);
    EXPECT_TRUE(Util::IsLevelComplete);
    // Leaves time for a late routine to count once more, which would show as 7.
    engine.advance(3);
    EXPECT_EQ(game().achiveTarget, 6) << "nothing counts after the last step";
}

INSTANTIATE_TEST_SUITE_P(Answers, LevelOneChoiceTest, ::testing::Values("LetItFeed", "ChaseItOff"));

TEST_F(LevelOneContentTest, TheSkipControlCutsTheTalkShort) {
    press("Canvas/InstructionsPanel/BeginButton");
    engine.advance(1);
    press("Canvas/SkipButton");
    EXPECT_TRUE(isShown("Canvas/MissionHUD"));
    EXPECT_FALSE(isShown("Canvas/SkipButton"));
    engine.advance(0.6);
    EXPECT_TRUE(isShown("Stages/Valley"));
    EXPECT_TRUE(isShown("Canvas/Dialogues/Valley"));
    // A long wait, so that a talk routine that survived the skip has time to show itself.
    engine.advance(12);
    EXPECT_FALSE(isShown("Stages/Den/IntroCanvas/GreybackTalk"));
    EXPECT_EQ(game().achiveTarget, 1);
}

TEST_F(LevelOneContentTest, StrikingARabbitWithYoungFailsTheLesson) {
    // Opens the warren directly in place of playing up to it. Both objects are set, since a child
    // is active in the hierarchy only while its parents are.
    at("Stages/Valley").setActive(true);
    at("Stages/Valley/Warren").setActive(true);
    engine.tick();
    touch("Stages/Valley/Warren/Mother", "Wolf/AttackBox");
    // The failure comes about 2 s after the strike: at 1.9 s the game still runs, at 2.1 s it is
    // over.
    engine.advance(1.9);
    EXPECT_FALSE(game().isGameOver);
    engine.advance(0.2);
    EXPECT_TRUE(game().isGameOver);
    EXPECT_FALSE(Util::IsLevelComplete);
    engine.advance(1.2);
    EXPECT_TRUE(engine.find("Canvas/LevelFailedPanel") != nullptr) << "the level-failed panel opens";
}

}  // namespace
}  // namespace game
