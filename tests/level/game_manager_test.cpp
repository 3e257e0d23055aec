// The level flow of the gameplay scene: which level plays, progress, completing or
// failing once, unlocking and advancing the stored level, and the end-of-level buttons.

#include "gameplay_fixture.h"

#include "frontend/menu.h"
#include "level/cash_collection_controll.h"
#include "level/trail_effect.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::GameplaySetup;

class GameManagerTest : public testing_support::GameplayTest {
protected:
    platform::Store& stored() { return *store; }
    // The fallback is a value no test stores, so -99 means that the key is absent.
    int storedInt(const char* key) { return store->getInt(key, -99); }

    // What a button did, in order: skipped ad steps and journal lines (indicator flips among
    // them: an indicator listens, so the flips happen).
    std::vector<std::string> timeline(const std::function<void()>& press) {
        std::vector<std::string> events;
        const std::size_t logStart = platform::Log::lines().size();
        std::vector<std::pair<std::size_t, std::string>> journal;
        // Each journal line is stamped with the number of log lines written so far. That number is
        // its place between the log lines when the two lists are merged below.
        platform::Journal::onRecord([&](const std::string& line) { journal.emplace_back(platform::Log::lines().size(), line); });
        const int listener = platform::WaypointIndicators::listen([](bool) {});
        press();
        // The callback refers to this function's local list, so it has to be removed before the
        // function returns.
        platform::Journal::onRecord(nullptr);
        platform::WaypointIndicators::stopListening(listener);
        const auto log = platform::Log::lines();
        std::size_t next = 0;
        // A journal line stamped i was written before log line i, so it goes first. The loop runs
        // one step past the last log line to collect what was journalled after it.
        for (std::size_t i = logStart; i <= log.size(); ++i) {
            while (next < journal.size() && journal[next].first <= i) events.push_back(journal[next++].second);
            // The prefix is 31 characters long, so cutting there and at " is skipped" leaves just
            // the call, such as "ShowBanner(true)". Other log lines are passed over.
            if (i < log.size() && log[i].text.starts_with("AdsManager.Instance is absent: "))
                events.push_back(log[i].text.substr(31, log[i].text.find(" is skipped") - 31));
        }
        return events;
    }
};

TEST_F(GameManagerTest, StartShowsTheStoredLevelAndSpawnsItsContent) {
    // The stored level counts from zero while object names and HUD labels count from one: 2 plays
    // Level3, and the HUD shows 3 with 4 to come.
    Util::currentLevel = 2;
    loadGameplay();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(shown(fmt::format("Level{}", i)), i == 3) << "level root " << i;
    EXPECT_EQ(game().totalTarget, 4);
    ASSERT_NE(object("Level3Content"), nullptr);
    EXPECT_EQ(object("Level3Content")->transform().position(), glm::vec3(3, 0, 0)) << "spawned where it is stored";
    // Only the level being played has its content spawned; the others have none in the scene.
    EXPECT_EQ(object("Level1Content"), nullptr);
    EXPECT_FALSE(Util::IsLevelComplete);
    EXPECT_TRUE(platform::Log::contains("GamemAnalyticsController.Instance is absent: StartLevel(2) is skipped"));
    EXPECT_EQ(hud().gamePlay.textCurrentLevel->text(), "3");
    EXPECT_EQ(hud().gamePlay.textNextLevel->text(), "4");
    EXPECT_EQ(hud().gamePlay.textCash->text(), "20");
}

TEST_F(GameManagerTest, TestingOverridePlaysItsLevelAndStoresIt) {
    // The override counts from one, unlike the stored level, so 3 is stored as 2.
    loadGameplay({.isTesting = true, .levelNumber = 3});
    EXPECT_EQ(Util::currentLevel, 2);
    EXPECT_TRUE(shown("Level3"));
    EXPECT_EQ(game().totalTarget, 4);
}

TEST_F(GameManagerTest, AStoredLevelWithoutContentPlaysTheLastLevel) {
    // The two lookups treat an index beyond the six levels differently: the content root falls
    // back to the last one, index 5, while the level's record wraps round to index 3.
    Util::currentLevel = 9;
    loadGameplay();
    EXPECT_TRUE(platform::Log::contains("GameManager: level 9 has no content root; playing level 5 instead"));
    EXPECT_TRUE(shown("Level6"));
    EXPECT_FALSE(shown("Level1"));
    EXPECT_EQ(game().totalTarget, 4) << "the record is picked with wrap-around: 9 mod 6 = 3";
}

TEST_F(GameManagerTest, HugeStoredLevelsShowTheirTrueNumbersAndReward) {
    struct Case {
        int level;
        const char* current;
        const char* next;
        const char* reward;
    };
    // The labels are level + 1 and level + 2, and the reward is level × 10 + 100. For 2147483647
    // all three are beyond a 32-bit int, and in the second row the reward is too, so the sums need
    // a wider type.
    const Case cases[] = {
        {2147483647, "2147483648", "2147483649", "21474836570"},
        {-2147483647 - 1, "-2147483647", "-2147483646", "-21474836380"},
    };
    for (const Case& c : cases) {
        Util::currentLevel = c.level;
        // With a target of zero in every record, a single step completes the level whichever
        // record the huge index selects.
        loadGameplay({.targets = {0, 0, 0, 0, 0, 0}});
        EXPECT_EQ(hud().gamePlay.textCurrentLevel->text(), c.current);
        EXPECT_EQ(hud().gamePlay.textNextLevel->text(), c.next);
        game().KillEnemy();
        engine.advance(1.5);
        EXPECT_EQ(hud().levelComplete.textCash->text(), c.reward) << c.level;
    }
}

TEST_F(GameManagerTest, ProgressFillsTheBarInQuartersAndCompletesOnce) {
    loadGameplay({.targets = {4, 3, 3, 3, 3, 3}});
    std::vector<float> bar;
    for (int step = 0; step < 4; ++step) {
        game().KillEnemy();
        // Long enough for the bar to reach its new value before it is read: one step of four is
        // 0.25.
        engine.advance(0.4);
        bar.push_back(hud().gamePlay.levelBar->value());
    }
    EXPECT_THAT(bar, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(platform::Journal::count("vibrate 45"), 4u) << "every step vibrates";
    EXPECT_TRUE(game().isGameOver);
    EXPECT_TRUE(Util::IsLevelComplete);
    EXPECT_EQ(storedInt("LevelNumber"), 2);

    EXPECT_FALSE(shown("Canvas/LevelComplete")) << "the panel opens 1 s after completion";
    // Completion came at some point in the last 0.4 s wait, so one more second is sure to pass the
    // panel's delay.
    engine.advance(1.0);
    EXPECT_TRUE(shown("Canvas/LevelComplete"));
    EXPECT_FALSE(shown("Canvas/HUD"));
    EXPECT_EQ(hud().levelComplete.textCash->text(), "100");
    EXPECT_EQ(hud().levelComplete.CashCollectionControll->totalCash, 100.0f);

    // A script's own call after the bar's changes nothing more.
    store->setInt("LevelNumber", 7);
    game().GameComplete();
    // A failure after completion must also be ignored; the two seconds that follow exceed the
    // failed panel's one-second delay, so a late opening would show.
    game().GameOver();
    engine.advance(2.0);
    EXPECT_EQ(storedInt("LevelNumber"), 7);
    EXPECT_FALSE(shown("Canvas/LevelFailed"));
}

TEST_F(GameManagerTest, QuickStepsRunTheirBarTweensSideBySide) {
    loadGameplay({.targets = {2, 3, 3, 3, 3, 3}});
    game().KillEnemy();
    engine.advance(0.1);
    // The second step comes only 0.1 s after the first. The bar has to finish at 1.0, not at the
    // 0.5 the first step was heading for, and the level must still complete.
    game().KillEnemy();
    engine.advance(0.5);
    EXPECT_EQ(hud().gamePlay.levelBar->value(), 1.0f);
    EXPECT_TRUE(game().isGameOver);
}

TEST_F(GameManagerTest, ATargetOfZeroCompletesOnTheFirstStep) {
    loadGameplay({.targets = {0, 3, 3, 3, 3, 3}});
    game().KillEnemy();
    engine.advance(0.4);
    EXPECT_TRUE(game().isGameOver);
    EXPECT_EQ(storedInt("LevelNumber"), 2);
}

TEST_F(GameManagerTest, FailureOpensTheFailedPanelAndBlocksCompletion) {
    Util::currentLevel = 1;
    loadGameplay();
    // Loading writes to the log as well, so it is emptied to leave only what GameOver adds.
    platform::Log::clear();
    game().GameOver();
    EXPECT_TRUE(platform::Log::contains("GamemAnalyticsController.Instance is absent: GameOver(1, 0) is skipped"));
    // After a failure this must have no effect: the completion panel stays closed and LevelNumber
    // stays absent, so storedInt returns its fallback.
    game().GameComplete();
    engine.advance(0.9);
    EXPECT_FALSE(shown("Canvas/LevelFailed"));
    engine.advance(0.2);
    EXPECT_TRUE(shown("Canvas/LevelFailed"));
    EXPECT_FALSE(shown("Canvas/LevelComplete"));
    EXPECT_EQ(storedInt("LevelNumber"), -99) << "nothing unlocked";
    EXPECT_FALSE(Util::IsLevelComplete);
}

TEST_F(GameManagerTest, PanelsWaitInGameTime) {
    loadGameplay();
    game().GameOver();
    // Three seconds at scale 0 must not use up the one-second delay; the 1.1 s afterwards does.
    engine.setTimeScale(0);
    engine.advance(3);
    EXPECT_FALSE(shown("Canvas/LevelFailed"));
    engine.setTimeScale(1);
    engine.advance(1.1);
    EXPECT_TRUE(shown("Canvas/LevelFailed"));
}

// level counts from zero and the stored number is the highest unlocked level counted from one, so
// completing level n asks for n + 2: level 0 stores 2, level 4 stores 6.
struct UnlockCase {
    int level;
    int gameEnded;
    int storedBefore;  // -1: absent
    int expected;
};

TEST_F(GameManagerTest, CompletionUnlocksTheNextLevel) {
    // The stored number never goes down: replaying level 1 asks for 3 but 6 stays. In the last row
    // n + 2 would overflow, so the largest int is stored.
    const UnlockCase cases[] = {
        {0, 0, -1, 2},
        {4, 0, 5, 6},
        {5, 1, 6, 6},  // the last level leaves the count as it was
        {1, 0, 6, 6},  // replaying an earlier level never locks levels again
        {2147483646, 0, 6, 2147483647},  // a tampered store: the count stops at the largest int
    };
    loadGameplay();
    for (const UnlockCase& c : cases) {
        Util::currentLevel = c.level;
        store->setInt("isGameEnded", c.gameEnded);
        // A -1 leaves the key alone and does not delete it, so the row that needs it absent has to
        // come first.
        if (c.storedBefore >= 0) store->setInt("LevelNumber", c.storedBefore);
        // The scene is loaded once for all rows, and a finished level ignores further completions,
        // so the flag is cleared before each one.
        game().isGameOver = false;
        game().GameComplete();
        EXPECT_EQ(storedInt("LevelNumber"), c.expected) << "level " << c.level;
    }
}

TEST_F(GameManagerTest, NextAdvancesTheStoredLevelAndWrapsAfterTheLast) {
    struct Case {
        int level, gameEnded, nextLevel, nextGameEnded;
    };
    // Level index 5 is the last. Moving on from 4 reaches it and sets isGameEnded; moving on from
    // 5 with the flag set returns to 0 and clears it. The largest int stays where it is instead of
    // overflowing.
    const Case cases[] = {{0, 0, 1, 0}, {3, 0, 4, 0}, {4, 0, 5, 1}, {5, 1, 0, 0}, {2147483647, 0, 2147483647, 0}};
    loadGameplay();
    for (const Case& c : cases) {
        Util::currentLevel = c.level;
        store->setInt("isGameEnded", c.gameEnded);
        game().AllLevelCoomplete();
        EXPECT_EQ(Util::currentLevel, c.nextLevel) << "from level " << c.level;
        EXPECT_EQ(storedInt("isGameEnded"), c.nextGameEnded) << "from level " << c.level;
    }
}

TEST_F(GameManagerTest, NextLoadsTheFollowingLevel) {
    Util::currentLevel = 5;
    store->setInt("isGameEnded", 1);
    loadGameplay();
    game().Next();
    // The first "scene loaded 2" comes from loadGameplay, so the second is the reload. It takes
    // several frames, and the limit of 30 keeps a load that never comes from hanging the test.
    for (int frame = 0; frame < 30 && platform::Journal::count("scene loaded 2") < 2; ++frame) engine.tick();
    EXPECT_EQ(platform::Journal::count("scene loaded 2"), 2u);
    EXPECT_EQ(Util::currentLevel, 0);
    EXPECT_TRUE(shown("Level1"));
    EXPECT_FALSE(shown("Level6"));
}

TEST_F(GameManagerTest, ButtonsRunTheirStepsInOrder) {
    struct Case {
        const char* button;
        void (GameManager::*press)();
        std::vector<std::string> steps;
    };
    // The order is part of what is checked: Next asks for its advert before restoring the time
    // scale, Home does so after it. An additional step fails the match as well.
    const std::vector<Case> cases = {
        {"Next", &GameManager::Next,
         {"ShowBannerORVideoORThirdInterstitial()", "timescale 1", "ShowLargeBanner(false)", "ShowBanner(true)"}},
        {"Replay", &GameManager::Replay,
         {"ShowVideoORBannerORThirdInterstitial()", "timescale 1", "ShowLargeBanner(false)", "ShowBanner(true)"}},
        {"Home", &GameManager::Home,
         {"timescale 1", "indicators hidden", "ShowBannerORVideoORThirdInterstitial()", "ShowLargeBanner(false)",
          "ShowBanner(true)"}},
        {"PauseGame", &GameManager::PauseGame,
         {"timescale 0", "indicators hidden", "ShowLargeBanner(true)", "ShowBanner(false)"}},
        {"ResumeGame", &GameManager::ResumeGame,
         {"ShowInterstitialAd()", "timescale 1", "indicators hidden", "ShowLargeBanner(false)", "ShowBanner(true)"}},
        {"GamePlayShopButton", &GameManager::GamePlayShopButton,
         {"vibrate 45", "ShowBannerORVideoORThirdInterstitial()"}},
    };
    for (const Case& c : cases) {
        loadGameplay();
        // Visibility outlasts a scene, so it is reset for each case. The buttons flip it rather
        // than set it, which is why ResumeGame, pressed here without a pause before it, expects
        // "indicators hidden".
        platform::WaypointIndicators::reset();
        EXPECT_THAT(timeline([&] { (game().*c.press)(); }), ElementsAreArray(c.steps)) << c.button;
        // PauseGame leaves the scale at 0, so it is put back before the frames below and the next
        // case.
        engine.setTimeScale(1);
        engine.runFrames(30);  // let a scene change finish before the next case
    }
}

TEST_F(GameManagerTest, TheShopButtonAsksTheMenuToOpenItsShop) {
    Menu::BtnShop = false;
    loadGameplay();
    engine.setTimeScale(0);
    game().GamePlayShopButton();
    EXPECT_TRUE(Menu::BtnShop);
    EXPECT_EQ(engine.timeScale(), 0) << "the shop button leaves the time scale alone";
    // The frames are counted in ticks because the time scale is still 0; the scene change must not
    // wait for game time.
    for (int frame = 0; frame < 30 && platform::Journal::count("scene loaded 1") == 0; ++frame) engine.tick();
    EXPECT_EQ(platform::Journal::count("scene loaded 1"), 1u);
    // The flag is static and no menu start may have consumed it, so it is cleared to keep a later
    // test from opening the shop.
    Menu::BtnShop = false;
}

TEST_F(GameManagerTest, IndicatorVisibilityOutlivesTheSceneAndIgnoresFlipsNobodySees) {
    loadGameplay();
    platform::WaypointIndicators::reset();
    platform::Journal::clear();
    game().PauseGame();
    EXPECT_TRUE(platform::WaypointIndicators::visible()) << "no indicator listening: no change";
    EXPECT_EQ(platform::Journal::count("indicators"), 0u) << "a flip nobody sees is not journalled";
    // From here a listener exists, so the same PauseGame call that did nothing above now flips the
    // visibility, and ResumeGame flips it back.
    const int listener = platform::WaypointIndicators::listen([](bool) {});
    game().PauseGame();
    EXPECT_FALSE(platform::WaypointIndicators::visible());
    EXPECT_EQ(platform::Journal::count("indicators hidden"), 1u);
    game().ResumeGame();
    EXPECT_TRUE(platform::WaypointIndicators::visible());
    EXPECT_EQ(platform::Journal::count("indicators shown"), 1u);
    platform::WaypointIndicators::stopListening(listener);
}

TEST_F(GameManagerTest, VibrationFollowsTheSetting) {
    loadGameplay();
    for (bool on : {true, false}) {
        Util::vibration = on;
        platform::Journal::clear();
        game().BtnVibration();
        EXPECT_EQ(platform::Journal::count("vibrate 45"), on ? 1u : 0u) << "vibration " << on;
    }
}

TEST_F(GameManagerTest, PathButtonShowsTheGuidanceAndSwapsTheButtons) {
    loadGameplay();
    for (bool on : {true, false}) {
        game().ButtonOnOff(on);
        EXPECT_EQ(shown("Paths/Line"), on);
        EXPECT_EQ(game().isPathEable, on);
        // The button on view offers the opposite of the present state: PathOff while the guidance
        // is shown, PathOn while it is hidden.
        EXPECT_EQ(shown("Canvas/HUD/PathOff"), on);
        EXPECT_EQ(shown("Canvas/HUD/PathOn"), !on);
    }
}

TEST_F(GameManagerTest, ANewTrailFollowsTheStoredSetting) {
    loadGameplay();
    for (bool wanted : {false, true}) {
        // The setting is written before the component is added, because a new trail takes its
        // starting state from it without any pending change.
        Util::IsTrailEffect = wanted;
        auto& wolf = engine.createObject("Wolf");
        auto& trail = wolf.addComponent<TrailEffect>();
        engine.tick();
        EXPECT_EQ(trail.emitting, wanted);
        EXPECT_EQ(trail.points().empty(), !wanted);
    }
}

TEST_F(GameManagerTest, ATrailSettingChangeAppliesOnceAfterTheFrame) {
    loadGameplay();
    Util::IsTrailEffect = true;  // switched on in an earlier run: a new trail starts emitting
    auto& wolf = engine.createObject("Wolf");
    auto& trail = wolf.addComponent<TrailEffect>();
    trail.minVertexDistance = 0;
    engine.tick();
    ASSERT_FALSE(trail.points().empty());

    // The call itself only stores the setting and raises IsChangeHeapen; the trail picks the
    // change up in the next tick, which also clears the flag so that it is applied once.
    game().TrailEffecEnable(false);
    EXPECT_TRUE(Util::IsChangeHeapen);
    engine.tick();
    EXPECT_FALSE(Util::IsChangeHeapen);
    EXPECT_FALSE(trail.emitting);

    trail.emitting = true;  // something else switched it on; no pending change, so it stays
    engine.tick();
    EXPECT_TRUE(trail.emitting);
    trail.emitting = false;

    // The wolf moves while the trail is off. If old points were kept, the ribbon would stretch
    // from the origin to (5, 0, 0) instead of starting with a single point there.
    wolf.transform().setPosition({5, 0, 0});
    game().TrailEffecEnable(true);
    engine.tick();
    EXPECT_TRUE(trail.emitting);
    ASSERT_EQ(trail.points().size(), 1u) << "the ribbon starts afresh after being off";
    EXPECT_EQ(trail.points().front().position, glm::vec3(5, 0, 0));
}

}  // namespace
}  // namespace game
