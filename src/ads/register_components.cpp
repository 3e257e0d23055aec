#include "ads/register_components.h"

#include "ads/ads_manager.h"
#include "ads/gamem_analytics_controller.h"
#include "platform/content/registry.h"

namespace game::ads {

void registerComponents(platform::Registry& registry) {
    registry.component<AdsManager>("AdsManager")
        .op("ShowBanner", &AdsManager::ShowBanner)
        .op("ShowLargeBanner", &AdsManager::ShowLargeBanner)
        .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .op("ShowBannerORVideoORThirdInterstitial", &AdsManager::ShowBannerORVideoORThirdInterstitial)
        .op("ShowVideoORBannerORThirdInterstitial", &AdsManager::ShowVideoORBannerORThirdInterstitial);
    registry.component<GamemAnalyticsController>("GamemAnalyticsController")
        .op("StartLevel", &GamemAnalyticsController::StartLevel);
}

}  // namespace game::ads
