/*
 * Turns level starts, completions and failures into progression events for the analytics client.
 * Waking settles which copy belongs to the run, starting lets that copy alone initialise the
 * client, and each report then sends the build's version with the level text.
 */
#include "ads/gamem_analytics_controller.h"

#include "ads/run_singleton.h"
#include "platform/analytics/analytics_client.h"
#include "platform/services/app_version.h"

#include <cstdint>

namespace game {

void GamemAnalyticsController::wake() { claimRunSingleton(*this, Instance); }

void GamemAnalyticsController::start() {
    // A copy that lost the claim in wake() must not initialise the client a second time.
    if (Instance.get() != this) return;
    platform::AnalyticsClient::current().initialise();
}

// Index 0 is reported as "1", and index 2147483647 as "2147483648", a sum an int could not hold.
std::string GamemAnalyticsController::levelText(int currentLevel) {
    // Widened first: the last index still has a level after it.
    return std::to_string(static_cast<std::int64_t>(currentLevel) + 1);
}

void GamemAnalyticsController::StartLevel(int currentLevel) {
    platform::AnalyticsClient::current().addProgressionEvent(platform::ProgressionStatus::Start,
                                                             platform::appVersion(), levelText(currentLevel));
}

void GamemAnalyticsController::GammeComplete(int currentLevel, int score) {
    platform::AnalyticsClient::current().addProgressionEvent(
        platform::ProgressionStatus::Complete, platform::appVersion(), levelText(currentLevel), score);
}

// A game over is reported as a failure of the level.
void GamemAnalyticsController::GameOver(int currentLevel, int score) {
    platform::AnalyticsClient::current().addProgressionEvent(platform::ProgressionStatus::Fail, platform::appVersion(),
                                                             levelText(currentLevel), score);
}

}  // namespace game
