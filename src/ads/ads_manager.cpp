/*
 * Loads, shows and reloads the game's adverts on two networks: banners, interstitials and rewarded
 * adverts are objects held here, while the video network is addressed by placement id. After
 * wake() claims the run singleton, start() settles the ids, sets up both networks and makes the
 * first requests. Calls that show a full-screen advert also schedule a load one second later. The
 * stored "RemoveAds" value is read afresh at each check, and the reward field carries the name of
 * the promised reward from the show call to the payout handler.
 */
#include "ads/ads_manager.h"

#include "ads/reward_payout.h"
#include "ads/run_singleton.h"
#include "platform/adnet/banner_network.h"
#include "platform/adnet/test_ids.h"
#include "platform/adnet/video_network.h"
#include "platform/analytics/analytics_client.h"
#include "platform/haptics/haptics.h"
#include "platform/log/log.h"
#include "platform/store/store.h"

#include <fmt/format.h>

namespace game {
namespace {

using platform::adnet::AdRequest;
using platform::adnet::AdSize;
namespace test_ids = platform::adnet::test_ids;

// The game's own ids on the video network, one per phone platform.
constexpr const char* kVideoGameIdAndroid = "4200417";
constexpr const char* kVideoGameIdIos = "4200416";

constexpr double kReloadDelay = 1.0;

struct SizeEntry {
    AdSize size;
    const char* logText;
};

// bannerSize → the network's size and the text logged when the banner is made.
const SizeEntry* sizeEntry(AdsManager::BannerSize size) {
    // The order must follow the values of BannerSize, because the value is the index: 3 picks the
    // leaderboard entry. The table is static so that the returned pointer outlives the call.
    static const SizeEntry entries[] = {
        {AdSize::banner(), "Banner banner"},
        {AdSize::mediumRectangle(), "MediumRectangle banner"},
        {AdSize::iabBanner(), "IABBanner banner"},
        {AdSize::leaderboard(), "leaderboard banner"},
        {AdSize::smartBanner(), "SmartBanner banner"},
    };
    const int i = static_cast<int>(size);
    // A value outside 0 to 4 gives null, which RequestBannerAd treats as a bad setting.
    return i >= 0 && i < static_cast<int>(std::size(entries)) ? &entries[i] : nullptr;
}

// Compares the numeric values, so it relies on Top being the lowest position and Center the
// highest.
bool knownPosition(platform::adnet::AdPosition position) {
    const int p = static_cast<int>(position);
    return p >= static_cast<int>(platform::adnet::AdPosition::Top) &&
           p <= static_cast<int>(platform::adnet::AdPosition::Center);
}

}  // namespace

bool adsAreOn() {
    const platform::Store* store = platform::Store::current();
    // With no store or no saved value, ads count as on. Only the exact text "NO" keeps them on;
    // any other saved value turns them off.
    return (store ? store->getString("RemoveAds", "NO") : std::string("NO")) == "NO";
}

// --- waking and start-up ---

void AdsManager::wake() { claimRunSingleton(*this, Instance); }

void AdsManager::start() {
    // An instance that does not hold the singleton stops here, so the networks are not set up a
    // second time.
    if (Instance.get() != this) return;
    // This has to come first: the calls below read VideoGameId and TestingDeviceId, and LoadAllAds
    // reads the unit ids, all of which it overwrites.
    if (IsShowTestAds) AssignTestIds();
    platform::AnalyticsClient::current().initialise();
    platform::Haptics::initialise();
    auto& banners = platform::adnet::BannerNetwork::current();
    banners.setPauseOnBackground(true);
    platform::adnet::VideoNetwork::current().initialize(VideoGameId, IsShowTestAds);
    banners.setRequestConfiguration({{test_ids::kSimulatorDeviceId, TestingDeviceId}});
    LoadAllAds();
}

void AdsManager::AssignTestIds() {
    const auto& units = IsAndroidPlateforme ? test_ids::kAndroid : test_ids::kIos;
    BannerId = units.banner;
    BannerRectangularId = units.banner;
    InterstitiaId = units.interstitial;
    RewardedId = units.rewarded;
    RewardedInterstitialId = units.rewardedInterstitial;
    // The video network gets the game's own id even for test ads; start() passes IsShowTestAds to
    // initialize() beside it.
    VideoGameId = IsAndroidPlateforme ? kVideoGameIdAndroid : kVideoGameIdIos;
    VideoInterstitialId = IsAndroidPlateforme ? "Interstitial_Android" : "Interstitial_iOS";
    VideoRewardedId = IsAndroidPlateforme ? "Rewarded_Android" : "Rewarded_iOS";
    TestingDeviceId = test_ids::kTestDeviceId;
}

void AdsManager::LoadAllAds() {
    if (adsAreOn()) {
        RequestBannerAd();
        RequestAndLoadInterstitialAd();
        RequestAndLoadRewardedAd();
        LoadVideoInterstitialAd();
    } else {
        // Rewarded adverts are loaded in both cases, as neither their request nor ShowRewardedAd
        // looks at "RemoveAds".
        RequestAndLoadRewardedAd();
    }
}

void AdsManager::scheduleOneSecondLater(void (AdsManager::*operation)(), const char* name) {
    callLater([this, operation] { (this->*operation)(); }, kReloadDelay, name);
}

// --- banners ---

void AdsManager::RequestBannerAd() {
    if (!adsAreOn()) return;
    DestroyBannerAd();

    using platform::adnet::AdPosition;
    using platform::adnet::BannerView;
    // The large banner is made once and never again.
    if (!bannerLarge) {
        bannerLarge = BannerView::create(BannerRectangularId, AdSize::mediumRectangle(), AdPosition::BottomLeft);
        bannerLarge->loadAd(AdRequest{});
        // Hidden from the start, so it can load out of sight until ShowLargeBanner(true).
        bannerLarge->hide();
    }

    // The old banner is already gone by now, so a refused setting leaves bannerView null and
    // ShowBanner does nothing.
    const SizeEntry* entry = sizeEntry(bannerSize);
    if (!entry || !knownPosition(BannerPosition)) {
        platform::log::error("AdsManager: bannerSize {} or BannerPosition {} is not a banner setting; no banner is made",
                             static_cast<int>(bannerSize), static_cast<int>(BannerPosition));
        return;
    }
    bannerView = BannerView::create(BannerId, entry->size, BannerPosition);
    platform::log::info(entry->logText);
    // Handlers go on before loadAd, so an event raised during the load is not missed.
    attachBannerHandlers(*bannerView);
    bannerView->loadAd(AdRequest{});
}

// Takes the base AdUnit so that banners and interstitials share one set of handlers. The lambdas
// capture nothing, so a late event does not touch the manager.
void AdsManager::attachBannerHandlers(platform::adnet::AdUnit& unit) {
    unit.onLoaded += [] { HandleOnAdLoaded(); };
    unit.onFailedToLoad += [](const platform::adnet::AdError& e) { HandleOnAdFailedToLoad(e); };
    unit.onOpening += [] { HandleOnAdOpened(); };
    unit.onClosed += [] { HandleOnAdClosed(); };
}

void AdsManager::ShowBanner(bool value) {
    // With no banner the call is dropped, not remembered for one made later.
    if (!bannerView) return;
    if (value) bannerView->show();
    else bannerView->hide();
}

void AdsManager::ShowLargeBanner(bool value) {
    if (!bannerLarge) return;
    if (value) bannerLarge->show();
    else bannerLarge->hide();
}

// Can be called repeatedly, since a null bannerView ends it. The large banner is left alone, in
// keeping with its being made only once.
void AdsManager::DestroyBannerAd() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}

// --- interstitial ---

void AdsManager::RequestAndLoadInterstitialAd() {
    if (!adsAreOn()) return;
    DestroyInterstitialAd();
    interstitialAd = platform::adnet::InterstitialAd::create(InterstitiaId);
    attachBannerHandlers(*interstitialAd);
    interstitialAd->loadAd(AdRequest{});
}

void AdsManager::ShowInterstitialAd() {
    // Ads are checked again here because the advert may have been loaded before the player removed
    // them.
    if (interstitialAd && interstitialAd->isLoaded() && adsAreOn()) interstitialAd->show();
    // Scheduled even when nothing was shown, so a load that failed earlier is tried again after
    // each show call.
    scheduleOneSecondLater(&AdsManager::RequestAndLoadInterstitialAd, "RequestAndLoadInterstitialAd");
}

void AdsManager::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    interstitialAd->destroy();
    interstitialAd.reset();
}

// Prefers a loaded interstitial and otherwise falls back to the video network. The four public
// variants below all end here, so the order in their names does not change which is tried first.
void AdsManager::showInterstitialChain() {
    if (interstitialAd && interstitialAd->isLoaded()) {
        ShowInterstitialAd();
        scheduleOneSecondLater(&AdsManager::RequestAndLoadInterstitialAd, "RequestAndLoadInterstitialAd");
    } else {
        ShowVideoInterstitial();
        scheduleOneSecondLater(&AdsManager::LoadVideoInterstitialAd, "LoadVideoInterstitialAd");
    }
}

void AdsManager::ShowBannerORVideoORThirdInterstitial() { showInterstitialChain(); }
void AdsManager::ShowVideoORBannerORThirdInterstitial() { showInterstitialChain(); }
void AdsManager::ShowThirdORBannerORVideoInterstitial() { showInterstitialChain(); }
void AdsManager::ShowThirdORVideoORBannerInterstitial() { showInterstitialChain(); }

// --- rewarded ---

void AdsManager::RequestAndLoadRewardedAd() {
    // The previous advert is let go, not destroyed: one still showing keeps its handlers
    // and still pays when it is watched to its end.
    rewardedAd = platform::adnet::RewardedAd::create(RewardedId);
    rewardedAd->onLoaded += [] { HandleRewardedAdLoaded(); };
    rewardedAd->onOpening += [] { HandleRewardedAdOpening(); };
    rewardedAd->onFailedToShow += [](const platform::adnet::AdError& e) { HandleRewardedAdFailedToShow(e); };
    // The reward arrives on the network's thread; the payout changes scene objects, so it
    // is handed to the main loop.
    rewardedAd->onUserEarnedReward += [self = platform::Ref<AdsManager>(this)](const platform::adnet::Reward& r) {
        // Both captures must survive until the main loop runs. The reward is copied, and the Ref
        // is looked up again at that point, so a manager that has gone by then pays nothing.
        platform::adnet::BannerNetwork::current().runOnMainThread([self, r] {
            if (AdsManager* manager = self.get()) manager->HandleUserEarnedReward(r);
        });
    };
    rewardedAd->onClosed += [] { HandleRewardedAdClosed(); };
    rewardedAd->loadAd(AdRequest{});
}

void AdsManager::ShowRewardedAd(std::string userreward) {
    if (rewardedAd) {
        // Stored before show(), because the payout handler reads it to decide what to pay.
        reward = std::move(userreward);
        rewardedAd->show();
    }
    scheduleOneSecondLater(&AdsManager::RequestAndLoadRewardedAd, "RequestAndLoadRewardedAd");
}

// What is paid depends on the reward field, not on the network's type and amount, which are only
// logged. "Coin2X" pays the doubled level reward, "Unlock" the character, and other names pay
// nothing.
void AdsManager::HandleUserEarnedReward(const platform::adnet::Reward& args) {
    const std::string type = args.type;
    const double amount = args.amount;
    if (reward == "Coin2X") {
        platform::log::info(" give 100 coins to player");
        payDoubledLevelReward();
    } else if (reward == "Unlock") {
        payCharacterUnlock();
    }
    // Clearing the name makes each show pay once: a second event before the next show matches
    // neither case.
    reward = "";
    platform::log::info("HandleRewardedAdRewarded event received for {} {}", amount, type);
}

// The rewarded interstitial is never loaded, so showing it finds nothing.
void AdsManager::RequestAndLoadRewardedInterstitialAd() {}

void AdsManager::ShowRewardedInterstitialAd(std::string) {
    scheduleOneSecondLater(&AdsManager::RequestAndLoadRewardedInterstitialAd, "RequestAndLoadRewardedInterstitialAd");
}

// --- video network ---

void AdsManager::LoadVideoInterstitialAd() {
    if (adsAreOn()) platform::adnet::VideoNetwork::current().load(VideoInterstitialId);
}

void AdsManager::ShowVideoInterstitial() {
    if (adsAreOn()) platform::adnet::VideoNetwork::current().show(VideoInterstitialId);
    scheduleOneSecondLater(&AdsManager::LoadVideoInterstitialAd, "LoadVideoInterstitialAd");
}

void AdsManager::ShowVideoRewarded(std::string userreward) {
    if (adsAreOn()) {
        reward = std::move(userreward);
        platform::adnet::VideoNetwork::current().show(VideoRewardedId);
    }
    scheduleOneSecondLater(&AdsManager::LoadVideoRewardedAd, "LoadVideoRewardedAd");
}

// The rewarded video placement is never loaded.
void AdsManager::LoadVideoRewardedAd() {}

// --- ads on and off ---

void AdsManager::RemoveAds() {
    // Without a store the choice is not kept, and adsAreOn() goes on answering true.
    if (platform::Store* store = platform::Store::current()) store->setString("RemoveAds", "YES");
    else platform::log::error("AdsManager: there is no store to keep \"RemoveAds\" in");
    // A banner on screen has to be taken down here, because "RemoveAds" is only looked at when
    // adverts are requested or shown.
    DestroyBannerAd();
}

// Changes only the saved value. A banner comes back with the next RequestBannerAd, not from this
// call.
void AdsManager::ShowAds() {
    if (platform::Store* store = platform::Store::current()) store->setString("RemoveAds", "NO");
    else platform::log::error("AdsManager: there is no store to keep \"RemoveAds\" in");
}

void AdsManager::PlayVibrationSound() { platform::Haptics::pop(); }

// --- the banner network's events ---

void AdsManager::HandleOnAdLoaded() { platform::log::info("HandleAdLoaded event received"); }

// Only logs. For an interstitial, the next attempt comes from the reload that a show call
// schedules.
void AdsManager::HandleOnAdFailedToLoad(const platform::adnet::AdError& error) {
    platform::log::info("HandleFailedToReceiveAd event received with message: " + error.message);
}

void AdsManager::HandleOnAdOpened() { platform::log::info("HandleAdOpened event received"); }

void AdsManager::HandleOnAdClosed() { platform::log::info("HandleAdClosed event received"); }

void AdsManager::HandleRewardedAdLoaded() { platform::log::info("HandleRewardedAdLoaded event received"); }

void AdsManager::HandleRewardedAdOpening() { platform::log::info("HandleRewardedAdOpening event received"); }

void AdsManager::HandleRewardedAdFailedToShow(const platform::adnet::AdError& error) {
    platform::log::info("HandleRewardedAdFailedToShow event received with message: " + error.message);
}

void AdsManager::HandleRewardedAdClosed() { platform::log::info("HandleRewardedAdClosed event received"); }

}  // namespace game
