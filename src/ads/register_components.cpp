/*
 * Binds the names content uses to the advert and analytics components and to the members it may
 * reach. One call fills the given registry: for each component it opens an entry, then chains
 * calls that pair a text name with a member pointer. A field exposes a stored value and an op
 * exposes a method. The three entries do not depend on one another.
 */
#include "ads/register_components.h"

#include "ads/ads_manager.h"
#include "ads/top_banner_clearance.h"
#include "ads/gamem_analytics_controller.h"
#include "platform/content/registry.h"

namespace game::ads {

// The string is what content refers to and the pointer is what it reaches. A member can therefore
// be renamed in code without touching content as long as its string stays as it is, uneven
// spellings such as "InterstitiaId" and "IsAndroidPlateforme" included.
void registerComponents(platform::Registry& registry) {
    // Only the two settings are exposed, since start() and place() work out the rest. They are in
    // different units, the height in pixels and the margin in canvas units: at a canvas scale of
    // 2, a height of 50 and a margin of 10 need 50 / 2 + 10 = 35 canvas units.
    registry.component<TopBannerClearance>("TopBannerClearance")
        .field("bannerHeight", &TopBannerClearance::bannerHeight)
        .field("margin", &TopBannerClearance::margin);
    // The unit handles are the network's objects, not data: they have no field.
    registry.component<AdsManager>("AdsManager")
        .field("IsShowTestAds", &AdsManager::IsShowTestAds)
        .field("IsAndroidPlateforme", &AdsManager::IsAndroidPlateforme)
        .field("BannerPosition", &AdsManager::BannerPosition)
        .field("bannerSize", &AdsManager::bannerSize)
        .field("BannerId", &AdsManager::BannerId)
        .field("BannerRectangularId", &AdsManager::BannerRectangularId)
        .field("InterstitiaId", &AdsManager::InterstitiaId)
        .field("RewardedId", &AdsManager::RewardedId)
        .field("RewardedInterstitialId", &AdsManager::RewardedInterstitialId)
        .field("TestingDeviceId", &AdsManager::TestingDeviceId)
        .field("VideoGameId", &AdsManager::VideoGameId)
        .field("VideoInterstitialId", &AdsManager::VideoInterstitialId)
        .field("VideoRewardedId", &AdsManager::VideoRewardedId)
        .field("reward", &AdsManager::reward)
        .op("ShowBanner", &AdsManager::ShowBanner)
        .op("ShowLargeBanner", &AdsManager::ShowLargeBanner)
        .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .op("ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .op("ShowBannerORVideoORThirdInterstitial", &AdsManager::ShowBannerORVideoORThirdInterstitial)
        .op("ShowVideoORBannerORThirdInterstitial", &AdsManager::ShowVideoORBannerORThirdInterstitial)
        .op("ShowThirdORBannerORVideoInterstitial", &AdsManager::ShowThirdORBannerORVideoInterstitial)
        .op("ShowThirdORVideoORBannerInterstitial", &AdsManager::ShowThirdORVideoORBannerInterstitial)
        .op("ShowVideoInterstitial", &AdsManager::ShowVideoInterstitial)
        .op("ShowVideoRewarded", &AdsManager::ShowVideoRewarded)
        .op("LoadAllAds", &AdsManager::LoadAllAds)
        .op("RequestBannerAd", &AdsManager::RequestBannerAd)
        .op("RequestAndLoadInterstitialAd", &AdsManager::RequestAndLoadInterstitialAd)
        .op("RequestAndLoadRewardedAd", &AdsManager::RequestAndLoadRewardedAd)
        .op("LoadVideoInterstitialAd", &AdsManager::LoadVideoInterstitialAd)
        .op("RequestAndLoadRewardedInterstitialAd", &AdsManager::RequestAndLoadRewardedInterstitialAd)
        .op("ShowRewardedInterstitialAd", &AdsManager::ShowRewardedInterstitialAd)
        .op("LoadVideoRewardedAd", &AdsManager::LoadVideoRewardedAd)
        .op("RemoveAds", &AdsManager::RemoveAds)
        .op("ShowAds", &AdsManager::ShowAds)
        .op("DestroyBannerAd", &AdsManager::DestroyBannerAd)
        .op("DestroyInterstitialAd", &AdsManager::DestroyInterstitialAd)
        .op("PlayVibrationSound", &AdsManager::PlayVibrationSound);
    // Operations take one argument at most: the two reports with a score are called by
    // the game manager only.
    registry.component<GamemAnalyticsController>("GamemAnalyticsController")
        .op("StartLevel", &GamemAnalyticsController::StartLevel);
}

}  // namespace game::ads
