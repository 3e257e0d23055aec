/*
 * Runs one gameplay scene from start to finish: it picks the current level, shows its root, spawns
 * its content, counts kills, ends the level once and leads on through the buttons. The level
 * number lives in Util and outlasts the scene, so moving on means changing that number and loading
 * the gameplay scene again, where wake reads it. Panels and scene loads run as routines on the UI
 * manager; without one, the step is reported and skipped. Ads and analytics are reached through
 * small wrappers that pass a text name along with each call.
 */
#include "level/game_manager.h"

#include "ads/ads_manager.h"
#include "ads/gamem_analytics_controller.h"
#include "core/global_audio_player.h"
#include "core/instance_step.h"
#include "core/scene_references.h"
#include "core/vibrations.h"
#include "level/level_arithmetic.h"
#include "level/menu_requests.h"
#include "level/trail_effect.h"
#include "level/ui_manager.h"
#include "platform/content/template.h"
#include "platform/indicators/waypoint_indicators.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/tween/tween.h"

#include <fmt/format.h>

namespace game {

// The farm-animal sound triggers (core) play their sounds through this Instance.
[[maybe_unused]] const bool soundsPublished = GameplaySounds::gameManager.publish(GameManager::Instance);
namespace {

// Stored directly by the level flow.
constinit StoredProperty<encoding::Int> levelNumberStored{"LevelNumber", 0};
// Becomes 1 when Next moves on to the last level and goes back to 0 when the campaign starts over.
constinit StoredProperty<encoding::Int> isGameEnded{"isGameEnded", 0};

constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;

void ads(std::string_view step, void (*run)(AdsManager&)) {
    onInstance(AdsManager::Instance, "AdsManager", step, run);
}
void showBanner(bool show) {
    onInstance(AdsManager::Instance, "AdsManager", show ? "ShowBanner(true)" : "ShowBanner(false)",
               [show](AdsManager& a) { a.ShowBanner(show); });
}
void showLargeBanner(bool show) {
    onInstance(AdsManager::Instance, "AdsManager", show ? "ShowLargeBanner(true)" : "ShowLargeBanner(false)",
               [show](AdsManager& a) { a.ShowLargeBanner(show); });
}
void interstitialBannerFirst() {
    ads("ShowBannerORVideoORThirdInterstitial()", [](AdsManager& a) { a.ShowBannerORVideoORThirdInterstitial(); });
}
void interstitialVideoFirst() {
    ads("ShowVideoORBannerORThirdInterstitial()", [](AdsManager& a) { a.ShowVideoORBannerORThirdInterstitial(); });
}
void interstitial() {
    ads("ShowInterstitialAd()", [](AdsManager& a) { a.ShowInterstitialAd(); });
}

template <class Event>
void analytics(std::string step, Event&& send) {
    onInstance(GamemAnalyticsController::Instance, "GamemAnalyticsController", step, send);
}

// The number of levels stored as unlocked never drops when an earlier level is replayed.
void unlockLevels(int count) {
    // With 5 stored, a count of 3 changes nothing and a count of 6 is written.
    if (count > levelNumberStored) levelNumberStored = count;
}

}  // namespace

// --- level start ---

void GameManager::wake() {
    // The instance is set before any level content is spawned, so that content can already find
    // it.
    Instance = this;
    Initilize();
}

void GameManager::start() { GlobalAudioPlayer::PlayMusic("Music"); }

void GameManager::Initilize() {
    if (isTesting) Util::currentLevel = clampedLevel(levelNumber, -1);
    LevelToPlay();
    if (LevelManager* record = currentRecord()) {
        totalTarget = record->totalTarget;
        if (record->levelPreb) {
            platform::spawn(*record->levelPreb);
        } else {
            platform::log::error("GameManager: level {} has no content template", static_cast<int>(Util::currentLevel));
        }
    }
    // The flag outlives the scene, so a completion in the previous run has to be cleared here.
    Util::IsLevelComplete = false;
}

void GameManager::LevelToPlay() {
    const int level = Util::currentLevel;
    const int roots = static_cast<int>(levelIntentiate.size());
    // The campaign never stores a level without a root; a testing override could. Play
    // the last level there is rather than none.
    int shown = level;
    if (level < 0 || level >= roots) {
        // With 10 roots, level 12 shows root 9. With no roots this gives -1, which the check below
        // turns into an early return.
        shown = roots - 1;
        platform::log::error("GameManager: level {} has no content root; playing level {} instead", level, shown);
    }
    if (shown < 0) return;
    const platform::Ref<platform::GameObject>& current = levelIntentiate[static_cast<std::size_t>(shown)];
    if (!current) reportUnset("GameManager", fmt::format("levelIntentiate[{}]", shown), "the level has no content");
    for (std::size_t i = 0; i < levelIntentiate.size(); ++i) {
        if (i != static_cast<std::size_t>(shown))
            setShown(levelIntentiate[i], false, "GameManager", fmt::format("levelIntentiate[{}]", i));
        else
            setShownIfSet(levelIntentiate[i], false);
        setShownIfSet(current, true);
    }
    // Analytics receives the requested level, even when another root is shown in its place.
    analytics(fmt::format("StartLevel({})", level), [level](GamemAnalyticsController& a) { a.StartLevel(level); });
    setShownIfSet(current, true);
}

// Returns null when there are no records or the chosen one is unset, so callers must test the
// result.
LevelManager* GameManager::currentRecord() {
    const int n = static_cast<int>(levelManamger.size());
    if (n == 0) {
        platform::log::error("GameManager: there are no level records");
        return nullptr;
    }
    // The second remainder keeps negative levels in range: with 10 records, level 12 gives 2,
    // while -1 gives -1, then 9.
    const int index = ((Util::currentLevel % n) + n) % n;
    LevelManager* record = levelManamger[index].get();
    if (record == nullptr) platform::log::error("GameManager: level record {} is not set", index);
    return record;
}

// --- progress and the end of a level ---

void GameManager::KillEnemy() {
    achiveTarget += 1;
    if (uiManager) {
        uiManager->LevelBarContoll();
    } else {
        reportUnset("GameManager", "uiManager", "progress is not shown");
    }
    BtnVibration();
}

void GameManager::GameComplete() {
    // Both endings share this flag, so the first one wins: a failed level cannot be completed
    // afterwards, nor the reverse.
    if (isGameOver) return;
    isGameOver = true;
    Util::IsLevelComplete = true;
    // This changes only the stored unlock count; the current level stays until Next is pressed, so
    // Replay still repeats the level just finished.
    UnlockNextLevel();
    const int level = Util::currentLevel;
    analytics(fmt::format("GammeComplete({}, 200)", level),
              [level](GamemAnalyticsController& a) { a.GammeComplete(level, 200); });
    if (uiManager) {
        uiManager->startRoutine(uiManager->GameComplete(1));
    } else {
        reportUnset("GameManager", "uiManager", "the level-complete panel does not open");
    }
}

void GameManager::GameOver() {
    if (isGameOver) return;
    isGameOver = true;
    showBanner(false);
    const int level = Util::currentLevel;
    analytics(fmt::format("GameOver({}, 0)", level), [level](GamemAnalyticsController& a) { a.GameOver(level, 0); });
    interstitialBannerFirst();
    if (uiManager) {
        uiManager->startRoutine(uiManager->GameOver(1));
    } else {
        reportUnset("GameManager", "uiManager", "the level-failed panel does not open");
    }
}

void GameManager::UnlockNextLevel() {
    // While the end flag is set, completing a level leaves the stored count alone.
    if (isGameEnded == 0) unlockLevels(clampedLevel(Util::currentLevel, 2));
}

// Moves the current level on, or back to the first after the last. With 10 records, reaching level
// 9 sets the end flag, and the following call sees it, goes to level 0 and clears it.
void GameManager::AllLevelCoomplete() {
    if (isGameEnded != 0) {
        Util::currentLevel = 0;
        isGameEnded = 0;
        return;
    }
    Util::currentLevel = clampedLevel(Util::currentLevel, 1);
    if (Util::currentLevel == static_cast<int>(levelManamger.size()) - 1) isGameEnded = 1;
}

// --- buttons ---

void GameManager::Next() {
    // The level must change before the load starts, because the new scene's wake reads it.
    AllLevelCoomplete();
    LoadLevel(kGameplayScene);
    interstitialBannerFirst();
    // The time scale belongs to the engine, not the scene, so a pause would otherwise carry over
    // into the next one.
    setTimeScale(1);
    showLargeBanner(false);
    showBanner(true);
}

void GameManager::Replay() {
    interstitialVideoFirst();
    LoadLevel(kGameplayScene);
    setTimeScale(1);
    showLargeBanner(false);
    showBanner(true);
}

void GameManager::Home() {
    LoadLevel(kMenuScene);
    setTimeScale(1);
    platform::WaypointIndicators::toggleVisibility();
    interstitialBannerFirst();
    showLargeBanner(false);
    showBanner(true);
}

void GameManager::PauseGame() {
    setTimeScale(0);
    // This flips the current visibility and takes no target state, so it depends on ResumeGame or
    // Home flipping it again.
    platform::WaypointIndicators::toggleVisibility();
    showLargeBanner(true);
    showBanner(false);
}

void GameManager::ResumeGame() {
    interstitial();
    setTimeScale(1);
    platform::WaypointIndicators::toggleVisibility();
    showLargeBanner(false);
    showBanner(true);
}

void GameManager::GamePlayShopButton() {
    // Set before the load, because the menu reads the flag when it starts.
    MenuRequests::openShop = true;
    PlaySound("Button");
    BtnVibration();
    LoadLevel(kMenuScene);
    interstitialBannerFirst();
}

// Returns without waiting for the scene, so whatever a button does after this call happens while
// the load is under way.
void GameManager::LoadLevel(int SceneIndex) {
    if (uiManager) {
        uiManager->startRoutine(uiManager->LoadAsyschronously(SceneIndex));
    } else {
        reportUnset("GameManager", "uiManager", fmt::format("scene {} is not loaded", SceneIndex));
    }
}

void GameManager::setTimeScale(double scale) { engine().setTimeScale(scale); }

// --- sound, vibration and settings ---

void GameManager::PlaySound(const std::string& name) {
    if (Util::sound) GlobalAudioPlayer::Play(name);
}

void GameManager::StopSound(const std::string& name) {
    // Hands the name to the same music call that start uses, and does nothing while sound is off.
    if (Util::sound) GlobalAudioPlayer::PlayMusic(name);
}

void GameManager::BtnVibration() {
    if (Util::vibration) Vibrations::Vibrate(45);
}

// Shows or hides the first child of the object tagged "Paths". If that is not found, the choice is
// still stored and the path buttons still follow it.
void GameManager::ButtonOnOff(bool value) {
    platform::GameObject* paths = engine().findWithTag("Paths");
    if (paths == nullptr || paths->children().empty()) {
        platform::log::error("GameManager: no object tagged \"Paths\" with a guidance line under it");
    } else {
        paths->children().front()->setActive(value);
    }
    isPathEable = value;
    if (UiManager* ui = required(uiManager, "GameManager", "uiManager", "the path buttons stay as they are"))
        ui->PathViewOrNot(value);
}

void GameManager::TrailEffecEnable(bool state) { storeTrailSetting(state); }

void GameManager::SneakStance(bool value) { sneakStanceEnable = value; }

void GameManager::RestartTweens(const std::string& value) { platform::tween::restartById(value); }

}  // namespace game
