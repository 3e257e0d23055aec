// Level selection and the first loading screen: unlocked levels, the highlighted level
// that becomes the one to play, taps on locked levels, the test override, the play
// button's delay, and the loading screen's wait before the menu.

#include "menu_fixture.h"

#include "frontend/flash_loading.h"
#include "frontend/level_select_goat.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

namespace game {
namespace {

// Builds an inactive level screen with six levels, so that a test can fill the store before the
// screen first opens. The text starts with a comma because it is appended to the menu scene's
// objects. Object names count from 1 and list places from 0: place 2 of the locks points to
// Level3/Lock.
std::string levelSelectObject(bool testMode = false, int testNumber = 2) {
    std::string levels, locks, images;
    for (int i = 0; i < 6; ++i) {
        levels += fmt::format(R"({}{{"name": "Level{}", "children": [{{"name": "Lock"}}, {{"name": "Highlight", "active": false}}]}})",
                              i ? "," : "", i + 1);
        locks += fmt::format(R"({}"@/LevelSelect/Level{}/Lock")", i ? "," : "", i + 1);
        images += fmt::format(R"({}"@/LevelSelect/Level{}/Highlight")", i ? "," : "", i + 1);
    }
    return fmt::format(R"(,{{"name": "LevelSelect", "active": false, "components": [{{"type": "LevelSelectGoat", "fields": {{
        "testMode": {}, "testNumber": {}, "locks": [{}], "selectionImages": [{}]}}}}], "children": [{}]}})",
                       testMode ? "true" : "false", testNumber, locks, images, levels);
}

class LevelSelectTest : public testing_support::MenuTest {
protected:
    // Loads the menu, then opens the level selection with this many levels stored as open.
    LevelSelectGoat& open(int unlocked, bool testMode = false, int testNumber = 2) {
        // Both values are stored before the menu loads and the screen opens, so that they are in
        // place when either one starts.
        store->setInt("FirstRun", 3);
        store->setInt("LevelNumber", unlocked);
        loadMenu({.extraObjects = levelSelectObject(testMode, testNumber)});
        object("LevelSelect")->setActive(true);
        engine.tick();
        return component<LevelSelectGoat>("LevelSelect");
    }
    std::vector<bool> locksShown() const { return row("Lock"); }
    std::vector<bool> highlightsShown() const { return row("Highlight"); }

private:
    // Place 0 of the result is Level1. An entry is true if the child can be seen, so in the lock
    // row true means a locked level.
    std::vector<bool> row(const char* child) const {
        std::vector<bool> out;
        for (int i = 1; i <= 6; ++i) out.push_back(shown(fmt::format("LevelSelect/Level{}/{}", i, child)));
        return out;
    }
};

using Row = std::vector<bool>;

TEST_F(LevelSelectTest, OneUnlockedLevelSelectsTheFirst) {
    // The chosen level is static. It starts at 4 here so that the 0 expected below can only come
    // from the screen.
    Util::currentLevel = 4;
    open(1);
    EXPECT_EQ(locksShown(), Row({false, true, true, true, true, true}));
    EXPECT_EQ(highlightsShown(), Row({true, false, false, false, false, false}));
    EXPECT_EQ(Util::currentLevel, 0);
}

TEST_F(LevelSelectTest, ThreeUnlockedLevelsSelectTheNewestAndTapsStayOnOpenLevels) {
    Util::currentLevel = 0;
    LevelSelectGoat& screen = open(3);
    EXPECT_EQ(screen.temp, 3);
    EXPECT_EQ(locksShown(), Row({false, false, false, true, true, true}));
    EXPECT_EQ(highlightsShown(), Row({false, false, true, false, false, false}));
    EXPECT_EQ(Util::currentLevel, 2) << "the newest level replaces the level chosen before";

    // With three levels open, places 0 to 2 can be chosen. Place 4 is locked, so the choice falls
    // back to the newest open one, place 2.
    screen.LevelSelectionSys(4);
    EXPECT_EQ(highlightsShown(), Row({false, false, true, false, false, false})) << "a locked level keeps the newest";
    EXPECT_EQ(Util::currentLevel, 2);
    screen.LevelSelectionSys(0);
    EXPECT_EQ(highlightsShown(), Row({true, false, false, false, false, false}));
    EXPECT_EQ(Util::currentLevel, 0);
    // Six stored levels would open place 5. The tap still falls back to 2, because the screen goes
    // on using the number it took when it opened.
    store->setInt("LevelNumber", 6);
    screen.LevelSelectionSys(5);
    EXPECT_EQ(Util::currentLevel, 2) << "a tap never reads the store again";
}

// Seven stored levels meet only six rows, so the newest is held at place 5 instead of 6. A tap on
// 9, beyond the rows, ends there as well.
TEST_F(LevelSelectTest, MoreUnlockedLevelsThanThereAreOpensEveryLevelAndSelectsTheLast) {
    LevelSelectGoat& screen = open(7);
    EXPECT_EQ(locksShown(), Row(6, false));
    EXPECT_EQ(highlightsShown(), Row({false, false, false, false, false, true}));
    EXPECT_EQ(Util::currentLevel, 5);
    screen.LevelSelectionSys(3);
    EXPECT_EQ(Util::currentLevel, 3);
    screen.LevelSelectionSys(9);
    EXPECT_EQ(Util::currentLevel, 5);
}

// The test number 4 replaces the stored 1 with 3, so places 0 to 2 are open and the newest is 2.
TEST_F(LevelSelectTest, TestModeStoresItsNumberLessOne) {
    open(1, true, 4);
    EXPECT_EQ(store->getInt("LevelNumber", -1), 3);
    EXPECT_EQ(locksShown(), Row({false, false, false, true, true, true}));
    EXPECT_EQ(Util::currentLevel, 2);
}

// A test number of 1 stores 0. With no open level there is no newest to fall back to, so each lock
// stays, no highlight shows and the earlier choice of 4 is kept.
TEST_F(LevelSelectTest, NoUnlockedLevelSelectsNothing) {
    Util::currentLevel = 4;
    open(1, true, 1);
    EXPECT_TRUE(platform::Log::contains("LevelSelectGoat: no level is unlocked (\"LevelNumber\" is 0); nothing is selected"));
    EXPECT_EQ(locksShown(), Row(6, true));
    EXPECT_EQ(highlightsShown(), Row(6, false));
    EXPECT_EQ(Util::currentLevel, 4);
}

TEST_F(LevelSelectTest, PlayLoadsTheGameplaySceneThroughTheMenuAfterAMoment) {
    LevelSelectGoat& screen = open(2);
    screen.NextPlayButton();
    // The delay has to end between 0.25 and 0.35 seconds after the press. Before that neither the
    // loading panel nor the ad call may appear; after it the gameplay scene, build index 2, gets
    // half a second to load.
    engine.advance(0.25);
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_FALSE(platform::Log::contains("ShowVideoORBannerORThirdInterstitial"));
    engine.advance(0.1);
    EXPECT_TRUE(shown("Canvas/Loading"));
    EXPECT_TRUE(platform::Log::contains("AdsManager.Instance is absent: ShowVideoORBannerORThirdInterstitial() is skipped"));
    engine.advance(0.5);
    EXPECT_EQ(platform::Journal::count("scene loaded 2"), 1u);
    EXPECT_EQ(Util::currentLevel, 1);
}

TEST_F(LevelSelectTest, WithoutAMenuTheChoiceIsAWarning) {
    store->setInt("LevelNumber", 2);
    // Cuts off the leading comma of the object text and puts the scene's opening in its place,
    // which makes the level screen the only object.
    writeContent("scenes/alone.json", levelSelectObject().substr(1).insert(0, R"({"objects": [)") + "]}");
    ASSERT_NE(engine.scenes().loadSceneNow("scenes/alone.json"), nullptr);
    // The instance is static and could still refer to a menu made elsewhere. It is emptied before
    // the screen opens, because opening is what passes the choice on; two open levels give the 1
    // in the warning.
    Menu::Instance.reset();
    object("LevelSelect")->setActive(true);
    engine.tick();
    EXPECT_TRUE(platform::Log::contains("Menu.Instance is absent: LevelNumber(1) is skipped"));
}

class FlashLoadingTest : public testing_support::MenuTest {};

TEST_F(FlashLoadingTest, TheMenuLoadsTenSecondsAfterTheScreenStarts) {
    writeContent("scenes/first.json", R"({"objects": [{"name": "Flash", "components": [
        {"type": "FlashLoading", "fields": {"sceneNoToLoad": 1}}]}]})");
    writeContent("scenes/menu.json", R"({"objects": [{"name": "MenuStandIn"}]})");
    ASSERT_TRUE(engine.scenes().readBuildList());
    engine.scenes().loadScene(0);
    engine.tick();
    // The scene text sets only sceneNoToLoad, so this 10 is the component's own default.
    EXPECT_FLOAT_EQ(component<FlashLoading>("Flash").delayTime, 10);
    // Three seconds with game time stopped must not count. If they did, the next 9.95 seconds
    // would pass the 10 second mark and the menu would load too early.
    engine.setTimeScale(0);
    engine.advance(3);
    engine.setTimeScale(1);
    engine.advance(9.95);
    EXPECT_EQ(platform::Journal::count("scene loaded 1"), 0u);
    engine.advance(0.3);
    EXPECT_EQ(platform::Journal::count("scene loaded 1"), 1u);
    // The menu takes the place of the first scene, so that scene has to be unloaded once too.
    EXPECT_EQ(platform::Journal::count("scene unloaded 0"), 1u);
}

}  // namespace
}  // namespace game
