// The gameplay HUD: the cash balance and its pool of flying images, the loading panel,
// the scene-event progress counter.

#include "gameplay_fixture.h"

#include "level/cash_move.h"
#include "level/cash_text.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

class UiManagerTest : public testing_support::GameplayTest {};

TEST(CashTextTest, ShowsTheBalanceTruncatedToWholeCash) {
    const std::pair<float, const char*> cases[] = {
        {123.9f, "123"}, {20.0f, "20"}, {0.99f, "0"}, {-0.5f, "0"}, {-3.7f, "-3"}, {1e10f, "10000000000"}};
    for (auto [balance, text] : cases) EXPECT_EQ(cashText(balance), text) << balance;
}

TEST_F(UiManagerTest, CashAddsToTheStoredBalanceAndShowsIt) {
    // The balance starts at 20 here: 20 + 100 + 3.9 makes the 123.9 expected below.
    loadGameplay();
    hud().CoinAddition(100);
    hud().AddCashUpdate(3.9f);
    EXPECT_FLOAT_EQ(Util::totalCash, 123.9f);
    EXPECT_EQ(hud().gamePlay.textCash->text(), "123");
    // Writing the balance directly leaves the label as it was; RefreshCash brings it up to date.
    Util::totalCash = 50;
    hud().RefreshCash();
    EXPECT_EQ(hud().gamePlay.textCash->text(), "50");
}

// Seven pickups over five images make the index wrap: 0 to 4, then 0 and 1, which leaves 2 as the
// next. The balance moves with every pickup, even when its image is busy: 20 + 7 = 27.
TEST_F(UiManagerTest, PickupsLaunchThePoolImagesInTurnWithoutRestartingOnesInFlight) {
    loadGameplay({.cashImages = 5});
    std::vector<int> launched;
    for (int pickup = 0; pickup < 7; ++pickup) {
        launched.push_back(hud().cashImageIndex);
        // The start position differs for each pickup. The sixth, with pickup equal to 5, starts at
        // x = 50 and falls on Cash0 again, hence the 50 in the check below.
        hud().UpdateCashCountTxt({10.0f * pickup, 20, 5}, 1);
        engine.tick();
    }
    EXPECT_THAT(launched, ElementsAre(0, 1, 2, 3, 4, 0, 1));
    EXPECT_EQ(hud().cashImageIndex, 2);
    EXPECT_FLOAT_EQ(Util::totalCash, 27);
    auto* first = object("Canvas/HUD/CashPool/Cash0");
    ASSERT_TRUE(first->activeSelf()) << "still flying";
    EXPECT_NE(first->transform().position(), glm::vec3(50, 20, 5)) << "its flight was not restarted from the new start";

    engine.advance(1.0);
    for (const auto& image : object("Canvas/HUD/CashPool")->children())
        EXPECT_FALSE(image->activeSelf()) << image->name() << " back in the pool";
    EXPECT_FLOAT_EQ(object("Canvas/HUD/CashIcon")->transform().localScale().x, 1.0f) << "the counter pulse settles";
}

TEST_F(UiManagerTest, ACashImageFliesToTheCounter) {
    loadGameplay();
    // Position and scale are set inside the call, so they are checked before any frame runs.
    hud().UpdateCashCountTxt({500, 300, 5}, 1);
    auto* image = object("Canvas/HUD/CashPool/Cash0");
    EXPECT_EQ(image->transform().position(), glm::vec3(500, 300, 5));
    EXPECT_FLOAT_EQ(image->transform().localScale().x, 1.3f);
    engine.advance(0.2);
    EXPECT_TRUE(image->activeSelf()) << "a flight lasts at least 0.35 s";
    // At 0.6 s in total the image has landed, but the pulse of the counter has not yet settled.
    engine.advance(0.4);
    EXPECT_FALSE(image->activeSelf());
    EXPECT_GT(object("Canvas/HUD/CashIcon")->transform().localScale().x, 1.0f) << "the counter pulses on arrival";
}

TEST_F(UiManagerTest, TheLoadingPanelShowsProgressUntilTheSceneIsReplaced) {
    loadGameplay();
    std::vector<std::string> texts;
    // The routine runs up to its first wait at once, so the panel is visible before the first
    // tick.
    hud().startRoutine(hud().LoadAsyschronously(1));
    EXPECT_TRUE(shown("Canvas/Loading"));
    // Menu exists only after the scene is replaced, and the HUD belongs to the old scene. The
    // condition is therefore tested before each read of the label, and 60 frames bound the wait.
    for (int frame = 0; frame < 60 && object("Menu") == nullptr; ++frame) {
        texts.push_back(hud().loading.textLevelPrograss->text());
        // stoi stops at the percent sign, so "37%" reads as 37. Fill and text must agree after the
        // fill is cut to a whole percent.
        EXPECT_EQ(static_cast<int>(hud().loading.sliderImage->fillAmount() * 100), std::stoi(texts.back()));
        engine.tick();
    }
    ASSERT_NE(object("Menu"), nullptr);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "0%");
    EXPECT_EQ(texts.back(), "100%");
}

TEST_F(UiManagerTest, TheSceneEventCounterCompletesWithoutUnlocking) {
    // Level 1 gets a target of 2, so one call fills the bar to 1/2 and the second completes it.
    loadGameplay({.targets = {2, 3, 3, 3, 3, 3}});
    hud().TargetCounter();
    EXPECT_EQ(hud().gamePlay.levelBar->value(), 0.5f) << "at once, no tween";
    hud().TargetCounter();
    EXPECT_TRUE(shown("Canvas/HUD/Confetti"));
    engine.advance(1.1);
    EXPECT_TRUE(shown("Canvas/LevelComplete"));
    // The panel appears without the game-over flag being set or a LevelNumber key being written to
    // the store.
    EXPECT_FALSE(game().isGameOver);
    EXPECT_FALSE(store->hasKey("LevelNumber"));
}

}  // namespace
}  // namespace game
