/*
 * Loads the advert manager in a small scene, calls its public methods and judges the outcome by
 * three traces: journal lines for requests to the networks, log lines for events and payouts, and
 * the manager's own fields. Time moves only when a test ticks or advances the engine, so the waits
 * are chosen around a half-second load, a two-second show and a reload one second of game time
 * later. Journal counts add up over a test unless it clears them.
 */
#include "ads_fixture.h"

#include "platform/adnet/test_ids.h"
#include "platform/haptics/haptics.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using game::AdsManager;
using testing_support::AdsTest;
namespace test_ids = platform::adnet::test_ids;

// The text may be just part of a journal line: "ad video load" is expected to count "ad video load
// Interstitial_Android" as well.
std::size_t journalled(const std::string& line) { return platform::Journal::count(line); }

// Lines of the journal that start with "ad ", in order.
std::vector<std::string> adLines() {
    std::vector<std::string> ads;
    for (const auto& line : platform::Journal::lines())
        if (line.starts_with("ad ")) ads.push_back(line);
    return ads;
}

// Watches the rewarded advert that is shown now to its end and runs the frame after.
void watchToTheEnd(platform::Engine& engine) { engine.advance(2.1); }

using AdsManagerTest = AdsTest;

// Covers the state right after the first frame, then again once the loads have had time to finish.
// The test ids must have replaced the scene's ids before the units are requested.
TEST_F(AdsManagerTest, StartUpSetsTheNetworksUpAndLoadsEveryUnit) {
    AdsManager& ads = loadAds();
    EXPECT_EQ(ads.BannerId, test_ids::kAndroid.banner);
    EXPECT_EQ(ads.BannerRectangularId, test_ids::kAndroid.banner);
    EXPECT_EQ(ads.InterstitiaId, test_ids::kAndroid.interstitial);
    EXPECT_EQ(ads.RewardedId, test_ids::kAndroid.rewarded);
    EXPECT_EQ(ads.RewardedInterstitialId, test_ids::kAndroid.rewardedInterstitial);
    EXPECT_EQ(ads.TestingDeviceId, test_ids::kTestDeviceId);
    EXPECT_EQ(ads.VideoInterstitialId, "Interstitial_Android");
    EXPECT_EQ(ads.VideoRewardedId, "Rewarded_Android");

    EXPECT_TRUE(platform::AnalyticsClient::current().initialised());
    EXPECT_TRUE(platform::Haptics::initialised());
    EXPECT_TRUE(banners().pauseOnBackground());
    EXPECT_EQ(banners().requestConfiguration().testDeviceIds,
              (std::vector<std::string>{"SIMULATOR", test_ids::kTestDeviceId}));
    EXPECT_EQ(videos().gameId(), ads.VideoGameId);
    EXPECT_TRUE(videos().testMode());

    // The complete list is compared, so an extra request, a missing one or a changed order fails.
    // The large banner is hidden straight after its load request, which is why it is still
    // invisible below when the standard banner shows.
    const std::vector<std::string> expected{
        "ad video initialise " + ads.VideoGameId + " test",
        "ad large-banner load",
        "ad large-banner hide",
        "ad banner load",
        "ad interstitial load",
        "ad rewarded load",
        "ad video load Interstitial_Android"};
    EXPECT_EQ(adLines(), expected);
    EXPECT_TRUE(platform::Log::contains("Banner banner"));
    EXPECT_EQ(ads.rewardedInterstitialAd, nullptr);

    // Loads take 0.5 seconds here, so 0.6 is enough for the loaded events to have arrived.
    engine.advance(0.6);
    EXPECT_TRUE(ads.bannerView->isVisible());
    EXPECT_FALSE(ads.bannerLarge->isVisible());
    EXPECT_TRUE(ads.interstitialAd->isLoaded());
    EXPECT_TRUE(ads.rewardedAd->isLoaded());
    EXPECT_TRUE(platform::Log::contains("HandleAdLoaded event received"));
    EXPECT_TRUE(platform::Log::contains("HandleRewardedAdLoaded event received"));
}

TEST_F(AdsManagerTest, TheIosSetAndLiveModeKeepTheirIds) {
    // The fixture already writes IsAndroidPlateforme as true, so the scene text holds the key
    // twice. The test relies on the later value, false, taking effect.
    AdsManager& ios = loadAds(R"("IsAndroidPlateforme": false)");
    EXPECT_EQ(ios.BannerId, test_ids::kIos.banner);
    EXPECT_EQ(ios.VideoInterstitialId, "Interstitial_iOS");
    EXPECT_EQ(ios.VideoRewardedId, "Rewarded_iOS");
    EXPECT_NE(ios.VideoGameId, "");
}

// With test adverts off, ids come from the scene as they are. One that the scene leaves out stays
// empty and is not filled with a test id, so its load fails with a message.
TEST_F(AdsManagerTest, LiveModeUsesTheScenesIdsAndTheNetworksLiveMode) {
    AdsManager& live = loadAds(R"("IsShowTestAds": false, "BannerId": "live/banner", "TestingDeviceId": "team-phone",
                                  "VideoGameId": "1234567", "VideoInterstitialId": "video-a")");
    EXPECT_EQ(live.BannerId, "live/banner");
    EXPECT_EQ(live.InterstitiaId, "");
    EXPECT_EQ(banners().requestConfiguration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "team-phone"}));
    EXPECT_EQ(journalled("ad video initialise 1234567"), 1u);
    // In test mode the initialise line ends in "test" after the game id; finding no such line
    // shows that live mode was used.
    EXPECT_EQ(journalled("1234567 test"), 0u);
    EXPECT_EQ(journalled("ad video load video-a"), 1u);
    engine.advance(0.6);
    // The scene gave no interstitial id: the network cannot fill it.
    EXPECT_TRUE(platform::Log::contains("HandleFailedToReceiveAd event received with message: No ad unit id was given."));
}

TEST_F(AdsManagerTest, TheRemoveAdsFlagDecidesWhatLoadsAndShows) {
    struct Case {
        const char* stored;  // null: absent
        bool adsOn;
    };
    // In this table just an absent key and exactly "NO" leave adverts on. Lower-case "yes" and the
    // empty text switch them off like "YES", so the check cannot be a plain comparison with "YES".
    const Case cases[] = {{nullptr, true}, {"NO", true}, {"YES", false}, {"yes", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // The store outlives each round, so the previous value is deleted first; otherwise the
        // absent case would depend on its place in the table.
        store->deleteKey("RemoveAds");
        if (c.stored) store->setString("RemoveAds", c.stored);
        platform::Journal::clear();
        platform::Log::clear();
        // The first manager to wake is kept, so the last round's manager has to be gone before the
        // next scene loads. If it stayed, the new one would remove itself and make no start-up
        // requests for this flag value.
        if (AdsManager* old = AdsManager::Instance.get()) engine.destroy(old->gameObject());
        engine.tick();
        AdsManager& ads = loadAds("", c.stored ? std::string("ads_") + (*c.stored ? c.stored : "empty") : "ads_absent");
        EXPECT_EQ(game::adsAreOn(), c.adsOn);

        EXPECT_EQ(journalled("ad banner load"), c.adsOn ? 1u : 0u);
        EXPECT_EQ(journalled("ad large-banner load"), c.adsOn ? 1u : 0u);
        EXPECT_EQ(journalled("ad interstitial load"), c.adsOn ? 1u : 0u);
        EXPECT_EQ(journalled("ad video load"), c.adsOn ? 1u : 0u);
        // The rewarded unit is loaded in both cases, unlike the four units above.
        EXPECT_EQ(journalled("ad rewarded load"), 1u);
        engine.advance(0.6);

        ads.ShowBanner(true);
        ads.ShowLargeBanner(true);
        EXPECT_EQ(journalled("ad banner show"), c.adsOn ? 1u : 0u);
        EXPECT_EQ(journalled("ad large-banner show"), c.adsOn ? 1u : 0u);

        ads.ShowBannerORVideoORThirdInterstitial();
        EXPECT_EQ(journalled("ad interstitial show"), c.adsOn ? 1u : 0u);
        // No video is expected either way: with adverts on, the interstitial has loaded by now and
        // is used first, and with adverts off nothing is shown.
        EXPECT_EQ(journalled("ad video show"), 0u);
        // The interstitial runs for two seconds; this lets it finish before the rewarded advert is
        // asked for.
        engine.advance(2.1);

        // Rewarded adverts stay whatever the flag says.
        ads.ShowRewardedAd("Coin2X");
        EXPECT_EQ(journalled("ad rewarded show"), 1u);
        watchToTheEnd(engine);
        EXPECT_TRUE(platform::Log::contains(" give 100 coins to player"));
    }
}

// The journal may hold just the two start-up lines after six calls. ShowVideoRewarded must also
// leave the reward tag empty, since a tag kept here could be paid by a later advert.
TEST_F(AdsManagerTest, WithAdsRemovedEveryEntryPointFallsThroughToTheVideoPathAndShowsNothing) {
    store->setString("RemoveAds", "YES");
    AdsManager& ads = loadAds();
    engine.advance(0.6);
    ads.ShowBannerORVideoORThirdInterstitial();
    ads.ShowVideoORBannerORThirdInterstitial();
    ads.ShowThirdORBannerORVideoInterstitial();
    ads.ShowThirdORVideoORBannerInterstitial();
    ads.ShowInterstitialAd();
    ads.ShowVideoRewarded("Coin2X");
    // Reloads come one second after a show, so waiting 1.1 seconds would bring a wrongly scheduled
    // one into the journal.
    engine.advance(1.1);
    EXPECT_EQ(adLines(), (std::vector<std::string>{"ad video initialise " + ads.VideoGameId + " test", "ad rewarded load"}));
    EXPECT_EQ(ads.reward, "");
}

TEST_F(AdsManagerTest, EachBannerSizeLogsItsText) {
    struct Case {
        int size;
        const char* text;
        platform::adnet::AdSize networkSize;
    };
    using platform::adnet::AdSize;
    const Case cases[] = {{0, "Banner banner", AdSize::banner()},
                          {1, "MediumRectangle banner", AdSize::mediumRectangle()},
                          {2, "IABBanner banner", AdSize::iabBanner()},
                          {3, "leaderboard banner", AdSize::leaderboard()},
                          {4, "SmartBanner banner", AdSize::smartBanner()}};
    AdsManager& ads = loadAds();
    // This copy of the handle is compared after the loop, to prove that repeated requests kept the
    // same large banner.
    const auto large = ads.bannerLarge;
    for (const auto& c : cases) {
        platform::Log::clear();
        ads.bannerSize = static_cast<AdsManager::BannerSize>(c.size);
        ads.BannerPosition = platform::adnet::AdPosition::BottomRight;
        ads.RequestBannerAd();
        EXPECT_TRUE(platform::Log::contains(c.text)) << c.size;
        ASSERT_NE(ads.bannerView, nullptr);
        EXPECT_EQ(ads.bannerView->size(), c.networkSize);
        EXPECT_EQ(ads.bannerView->position(), platform::adnet::AdPosition::BottomRight);
    }
    // The large banner is made once; the standard one is made anew each time.
    EXPECT_EQ(ads.bannerLarge, large);
    // Each of the five requests destroys the banner before it, beginning with the one from
    // start-up. The fifth new banner is still alive, so six were made and five destroyed.
    EXPECT_EQ(journalled("banner destroy"), 5u);
}

// A size outside the known settings is refused with a log line and leaves bannerView null, while
// the large banner is made as usual. ShowBanner has to accept the null handle and send nothing to
// the network.
TEST_F(AdsManagerTest, ABannerSettingOutOfRangeMakesNoBanner) {
    AdsManager& ads = loadAds(R"("bannerSize": 9)");
    EXPECT_EQ(ads.bannerView, nullptr);
    EXPECT_NE(ads.bannerLarge, nullptr);
    EXPECT_TRUE(platform::Log::contains("bannerSize 9 or BannerPosition 0 is not a banner setting; no banner is made"));
    ads.ShowBanner(true);
    EXPECT_EQ(journalled("ad banner show"), 0u);
}

TEST_F(AdsManagerTest, ARewardedAdvertShownBeforeItLoadedPaysNothingAndAFreshOneFollows) {
    AdsManager& ads = loadAds();
    ads.ShowRewardedAd("Coin2X");
    EXPECT_EQ(ads.reward, "Coin2X");
    // The request is journalled even though the network then refuses it, so this line alone does
    // not prove that an advert appeared.
    EXPECT_EQ(journalled("ad rewarded show"), 1u);
    engine.tick();
    EXPECT_TRUE(platform::Log::contains(
        "HandleRewardedAdFailedToShow event received with message: The ad is not ready to be shown."));
    // The reload is due one second after the failure: 0.9 seconds must not reach it, and a further
    // 0.15 must pass it.
    engine.advance(0.9);
    EXPECT_EQ(journalled("ad rewarded load"), 1u);
    engine.advance(0.15);
    EXPECT_EQ(journalled("ad rewarded load"), 2u);
    engine.advance(3);
    EXPECT_FALSE(platform::Log::contains(" give 100 coins to player"));
    EXPECT_FALSE(platform::Log::contains("HandleRewardedAdRewarded"));
    // A payout is what clears the tag. As nothing was paid, it stays until another show request
    // overwrites it.
    EXPECT_EQ(ads.reward, "Coin2X");
}

// The manager keeps one tag, not a queue, so the second call overwrites "Unlock" and a single
// payout follows for "Coin2X".
TEST_F(AdsManagerTest, TheSecondShowRequestsTagWins) {
    AdsManager& ads = loadAds();
    engine.advance(0.6);
    ads.ShowRewardedAd("Unlock");
    ads.ShowRewardedAd("Coin2X");
    EXPECT_EQ(ads.reward, "Coin2X");
    watchToTheEnd(engine);
    EXPECT_TRUE(platform::Log::contains(" give 100 coins to player"));
    // With no shop in the scene, an "Unlock" payout would log that Shop.Instance is absent. Its
    // absence from the log shows that the first tag was not paid.
    EXPECT_FALSE(platform::Log::contains("Shop.Instance"));
    EXPECT_EQ(ads.reward, "");
}

TEST_F(AdsManagerTest, EachTagPaysItsOwnWayAndAnyOtherPaysNothing) {
    struct Case {
        const char* tag;
        const char* paid;  // a line the payout logs, or null
    };
    // The scene has neither a panel nor a shop, so the two known tags end in a "skipped" line,
    // which serves here as the sign of which payout ran. The other two tags must log no such line.
    const Case cases[] = {
        {"Coin2X", "PanelCompeteScript.Instance is absent: AdManagerReturn2Cash() is skipped"},
        {"Unlock", "Shop.Instance is absent: RewardCatAfterAd() is skipped"},
        {"3XCoin", nullptr},
        {"", nullptr},
    };
    AdsManager& ads = loadAds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        engine.advance(1.1);  // the reload after the last show has loaded
        platform::Log::clear();
        ads.ShowRewardedAd(c.tag);
        watchToTheEnd(engine);
        // The tag is cleared after an unknown or empty one too, so nothing is carried over into
        // the next round.
        EXPECT_EQ(ads.reward, "");
        // The 10 coins are the network's own reward from the fixture's settings and are the same
        // for each tag; the 100 coins below belong to the manager's "Coin2X" payout.
        EXPECT_TRUE(platform::Log::contains("HandleRewardedAdRewarded event received for 10 coins"));
        EXPECT_EQ(platform::Log::contains(" give 100 coins to player"), std::string(c.tag) == "Coin2X");
        if (c.paid) EXPECT_TRUE(platform::Log::contains(c.paid));
        else EXPECT_FALSE(platform::Log::contains("is skipped"));
        EXPECT_TRUE(platform::Log::contains("HandleRewardedAdClosed event received"));
    }
}

TEST_F(AdsManagerTest, TheRewardArrivesOnTheNetworksThreadAndPaysOnTheMainLoop) {
    AdsManager& ads = loadAds();
    engine.advance(0.6);
    ads.ShowRewardedAd("Coin2X");
    // Run up to the frame in which the advert ends: the reward is raised there.
    while (!platform::Log::contains("HandleRewardedAdClosed event received")) engine.tick();
    EXPECT_NE(banners().eventThread(), std::this_thread::get_id());
    // The advert has closed but the tag is still set: the event's thread has only handed the
    // payout over. The next tick runs it on the main loop and clears the tag.
    EXPECT_EQ(ads.reward, "Coin2X") << "paid on the network's thread";
    EXPECT_FALSE(platform::Log::contains(" give 100 coins to player"));
    engine.tick();
    EXPECT_EQ(ads.reward, "");
    // Just the payout's lines are picked out, to fix their order: coins first, then the panel, and
    // the reward message last.
    const auto lines = platform::Log::lines();
    std::vector<std::string> payout;
    for (const auto& l : lines)
        if (l.text.find("give 100") != std::string::npos || l.text.find("AdManagerReturn2Cash") != std::string::npos ||
            l.text.starts_with("HandleRewardedAdRewarded"))
            payout.push_back(l.text);
    EXPECT_EQ(payout, (std::vector<std::string>{" give 100 coins to player",
                                                "PanelCompeteScript.Instance is absent: AdManagerReturn2Cash() is skipped",
                                                "HandleRewardedAdRewarded event received for 10 coins"}));
}

TEST_F(AdsManagerTest, AnEntryPointTakesTheVideoPathWhileTheInterstitialIsStillLoading) {
    // This has to come before loadAds, because start-up issues the loads. It slows just the banner
    // network to 3 seconds; the video network keeps its half second.
    banners().setSettings(testing_support::quickAds(3.0));
    AdsManager& ads = loadAds();
    engine.advance(0.6);  // the video placement is ready, the interstitial is not
    ASSERT_FALSE(ads.interstitialAd->isLoaded());
    ads.ShowVideoORBannerORThirdInterstitial();
    EXPECT_EQ(journalled("ad video show Interstitial_Android"), 1u);
    EXPECT_EQ(videos().shownPlacement(), "Interstitial_Android");
    EXPECT_EQ(journalled("ad interstitial show"), 0u);
    // The video placement is reloaded twice at the same moment, one second later.
    engine.advance(0.95);
    EXPECT_EQ(journalled("ad video load Interstitial_Android"), 1u);
    engine.advance(0.1);
    // One load from start-up and the two reloads make three.
    EXPECT_EQ(journalled("ad video load Interstitial_Android"), 3u);

    // The interstitial went on loading; the next entry point uses it.
    engine.advance(2.0);
    // By now 0.6 + 0.95 + 0.1 + 2.0 = 3.65 seconds have passed, more than the 3 the interstitial
    // needs. Its load count is still 1, so taking the video path did not restart it.
    ASSERT_TRUE(ads.interstitialAd->isLoaded());
    EXPECT_EQ(journalled("ad interstitial load"), 1u);
    ads.ShowBannerORVideoORThirdInterstitial();
    EXPECT_EQ(journalled("ad interstitial show"), 1u);
    EXPECT_EQ(journalled("ad video show"), 1u);
    engine.advance(1.05);
    // Two reloads follow this show as well: loads rise from 1 to 3, and two interstitials are
    // destroyed on the way.
    EXPECT_EQ(journalled("ad interstitial destroy"), 2u);
    EXPECT_EQ(journalled("ad interstitial load"), 3u);
}

// The reload delay runs on the game clock, so a time scale of zero holds it back, while the
// adverts themselves go on.
TEST_F(AdsManagerTest, ReloadsWaitWhileTheGameIsPaused) {
    AdsManager& ads = loadAds();
    engine.advance(0.6);
    engine.setTimeScale(0);
    ads.ShowInterstitialAd();
    EXPECT_EQ(journalled("ad interstitial show"), 1u);
    engine.advance(3);
    EXPECT_EQ(journalled("ad interstitial load"), 1u);
    // The advert itself runs on the phone's clock and pays while the game is paused.
    ads.ShowRewardedAd("Coin2X");
    watchToTheEnd(engine);
    EXPECT_TRUE(platform::Log::contains(" give 100 coins to player"));
    EXPECT_EQ(journalled("ad rewarded load"), 1u);
    engine.setTimeScale(1);
    // The whole second is still to run after the pause: 0.95 is too short, and 0.1 more releases
    // both waiting reloads, interstitial and rewarded.
    engine.advance(0.95);
    EXPECT_EQ(journalled("ad interstitial load"), 1u);
    engine.advance(0.1);
    EXPECT_EQ(journalled("ad interstitial load"), 2u);
    EXPECT_EQ(journalled("ad rewarded load"), 2u);
}

TEST_F(AdsManagerTest, RemovingAdsStoresTheFlagAndTakesTheBannerAway) {
    AdsManager& ads = loadAds();
    engine.advance(0.6);
    ads.RemoveAds();
    EXPECT_EQ(store->getString("RemoveAds"), "YES");
    EXPECT_EQ(ads.bannerView, nullptr);
    EXPECT_EQ(journalled("ad banner destroy"), 1u);
    ads.ShowBanner(true);
    EXPECT_EQ(journalled("ad banner show"), 0u);
    // The large banner stays; interstitials are no longer shown or reloaded.
    ads.ShowLargeBanner(true);
    EXPECT_EQ(journalled("ad large-banner show"), 1u);
    ads.ShowInterstitialAd();
    // A reload would be due within this wait, so the load count staying at 1 shows that none was
    // scheduled while the flag was set.
    engine.advance(1.1);
    EXPECT_EQ(journalled("ad interstitial show"), 0u);
    EXPECT_EQ(journalled("ad interstitial load"), 1u);

    ads.ShowAds();
    EXPECT_EQ(store->getString("RemoveAds"), "NO");
    EXPECT_EQ(journalled("ad banner load"), 1u) << "ShowAds loads nothing by itself";
    // With the flag back at "NO" the same call schedules a reload again, which takes the count to
    // 2.
    ads.ShowInterstitialAd();
    engine.advance(1.1);
    EXPECT_EQ(journalled("ad interstitial load"), 2u);
}

TEST_F(AdsManagerTest, DestroyingUnitsDropsTheirHandles) {
    AdsManager& ads = loadAds();
    ads.DestroyInterstitialAd();
    ads.DestroyBannerAd();
    // The second call finds a null handle and must do nothing; the destroy count below stays at 1.
    ads.DestroyBannerAd();
    EXPECT_EQ(ads.interstitialAd, nullptr);
    EXPECT_EQ(ads.bannerView, nullptr);
    EXPECT_EQ(journalled("ad interstitial destroy"), 1u);
    EXPECT_EQ(journalled("ad banner destroy"), 1u);
    // With no interstitial handle the entry point must not touch it and turns to the video path.
    // Just one frame has run since start-up, so what is checked is the request, not a loaded
    // video.
    ads.ShowBannerORVideoORThirdInterstitial();
    EXPECT_EQ(journalled("ad video show Interstitial_Android"), 1u);
}

TEST_F(AdsManagerTest, TheRewardedInterstitialIsNeverThere) {
    AdsManager& ads = loadAds();
    // Start-up lines are cleared away, so an empty list means that the three calls below sent
    // nothing to either network.
    platform::Journal::clear();
    ads.ShowRewardedInterstitialAd("Coin2X");
    ads.RequestAndLoadRewardedInterstitialAd();
    ads.LoadVideoRewardedAd();
    engine.advance(1.1);
    EXPECT_TRUE(adLines().empty());
    EXPECT_EQ(ads.reward, "");
    EXPECT_EQ(ads.rewardedInterstitialAd, nullptr);
}

TEST_F(AdsManagerTest, TheVibrationButtonPops) {
    AdsManager& ads = loadAds();
    ads.PlayVibrationSound();
    EXPECT_EQ(journalled("vibrate pop"), 1u);
}

TEST_F(AdsManagerTest, TheFirstManagerToWakeIsKeptAndALaterCopyRemovesItself) {
    AdsManager& first = loadAds("", "first");
    // The first manager has to survive this scene load, or the reference held above would no
    // longer be valid. The return value is ignored because loadAds returns Instance, which is the
    // first manager again.
    loadAds("", "second");
    engine.tick();
    EXPECT_EQ(AdsManager::Instance.get(), &first);
    // The analytics controller follows the same rule, so the one kept must sit on the same object
    // as the kept manager.
    EXPECT_EQ(game::GamemAnalyticsController::Instance.get(), first.gameObject().getComponent<game::GamemAnalyticsController>());
    EXPECT_EQ(journalled("ad video initialise"), 1u) << "the copy started up too";
    EXPECT_EQ(journalled("ad banner load"), 1u);
    first.ShowBanner(false);
    EXPECT_EQ(journalled("ad banner hide"), 1u);
}

}  // namespace
