#include "ads/gamem_analytics_controller.h"

#include "ads/run_singleton.h"
#include "platform/log/log.h"

namespace game {

void GamemAnalyticsController::wake() { claimRunSingleton(*this, Instance); }

void GamemAnalyticsController::StartLevel(int currentLevel) {
    platform::log::info("GamemAnalyticsController: StartLevel({})", currentLevel);
}

void GamemAnalyticsController::GammeComplete(int currentLevel, int score) {
    platform::log::info("GamemAnalyticsController: GammeComplete({}, {})", currentLevel, score);
}

void GamemAnalyticsController::GameOver(int currentLevel, int score) {
    platform::log::info("GamemAnalyticsController: GameOver({}, {})", currentLevel, score);
}

}  // namespace game
