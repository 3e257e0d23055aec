#pragma once
// AdsManager: the one advert manager of the run; it survives scene loads and a later copy
// removes itself when it wakes. It drives the banner network (standard and large banner,
// interstitial, rewarded advert) and the video network (interstitial placement), gated by
// the stored "RemoveAds" flag, and pays out rewarded adverts on the main loop. At start it
// also sets up analytics and the haptics plug-in.

#include "platform/adnet/ad_size.h"
#include "platform/adnet/ad_types.h"
#include "platform/adnet/banner_view.h"
#include "platform/adnet/interstitial_ad.h"
#include "platform/adnet/rewarded_ad.h"
#include "platform/object/component.h"

#include <memory>
#include <string>

namespace game {

class AdsManager : public platform::Component {
public:
    enum BannerSize : int { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };

    static inline platform::Ref<AdsManager> Instance;

    // Configuration, set on the scene object.
    bool IsShowTestAds = true;
    bool IsAndroidPlateforme = false;
    platform::adnet::AdPosition BannerPosition = platform::adnet::AdPosition::Top;
    BannerSize bannerSize = Banner;
    std::string BannerId;
    std::string BannerRectangularId;
    std::string InterstitiaId;
    std::string RewardedId;
    std::string RewardedInterstitialId;
    std::string TestingDeviceId = "7C4B2E9A-1D3F-4A6B-8E5C-92F0D1B3A7E6";
    std::string VideoGameId = "0000000";
    std::string VideoInterstitialId = "video-interstitial";
    std::string VideoRewardedId = "video-rewarded";

    // The tag of the reward the pending rewarded advert pays; "" when none.
    std::string reward;

    // The banner network's units; each is absent until created. The rewarded interstitial
    // is never created.
    std::shared_ptr<platform::adnet::BannerView> bannerView;
    std::shared_ptr<platform::adnet::BannerView> bannerLarge;
    std::shared_ptr<platform::adnet::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::adnet::RewardedAd> rewardedAd;
    std::shared_ptr<platform::adnet::RewardedAd> rewardedInterstitialAd;

    void wake() override;
    void start() override;

    void ShowBanner(bool value);
    void ShowLargeBanner(bool value);
    void ShowInterstitialAd();
    void ShowRewardedAd(std::string userreward);
    void ShowBannerORVideoORThirdInterstitial();
    void ShowVideoORBannerORThirdInterstitial();
    void ShowThirdORBannerORVideoInterstitial();
    void ShowThirdORVideoORBannerInterstitial();
    void ShowVideoInterstitial();
    void ShowVideoRewarded(std::string userreward);

    void LoadAllAds();
    void RequestBannerAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void LoadVideoInterstitialAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd(std::string userreward);
    void LoadVideoRewardedAd();

    void RemoveAds();
    void ShowAds();
    void DestroyBannerAd();
    void DestroyInterstitialAd();
    void PlayVibrationSound();

    // Handlers of the banner network's events; all but the payout only log, and may run on
    // the network's thread. The payout runs on the main loop.
    static void HandleOnAdLoaded();
    static void HandleOnAdFailedToLoad(const platform::adnet::AdError& error);
    static void HandleOnAdOpened();
    static void HandleOnAdClosed();
    static void HandleRewardedAdLoaded();
    static void HandleRewardedAdOpening();
    static void HandleRewardedAdFailedToShow(const platform::adnet::AdError& error);
    static void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const platform::adnet::Reward& args);

private:
    void AssignTestIds();
    static void attachBannerHandlers(platform::adnet::AdUnit& unit);
    // The one chain behind the four interstitial entry points.
    void showInterstitialChain();
    void scheduleOneSecondLater(void (AdsManager::*operation)(), const char* name);
};

// Ads are on exactly when "RemoveAds" reads "NO"; an absent key reads as "NO".
bool adsAreOn();

}  // namespace game
