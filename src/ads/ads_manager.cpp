#include "ads/ads_manager.h"

#include "ads/run_singleton.h"
#include "platform/log/log.h"

namespace game {

void AdsManager::wake() { claimRunSingleton(*this, Instance); }

void AdsManager::ShowBanner(bool show) { platform::log::info("AdsManager: ShowBanner({})", show); }

void AdsManager::ShowLargeBanner(bool show) { platform::log::info("AdsManager: ShowLargeBanner({})", show); }

void AdsManager::ShowInterstitialAd() { platform::log::info("AdsManager: ShowInterstitialAd()"); }

void AdsManager::ShowBannerORVideoORThirdInterstitial() {
    platform::log::info("AdsManager: ShowBannerORVideoORThirdInterstitial()");
}

void AdsManager::ShowVideoORBannerORThirdInterstitial() {
    platform::log::info("AdsManager: ShowVideoORBannerORThirdInterstitial()");
}

}  // namespace game
