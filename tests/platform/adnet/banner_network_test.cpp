/*
 * Drives banners, interstitials and rewarded adverts through the simulated network and checks the
 * events, the presentation and the journal they leave. A call such as loadAd or show queues work
 * that moves on with the engine's frames, and the events come back on the network's own thread, so
 * the tests advance the clock before they look. A recorder gathers events under a lock. The
 * network is one shared object, so settings changed by a test outside the fixture must be put
 * back.
 */
#include "network_test_fixture.h"

#include "platform/adnet/banner_view.h"
#include "platform/adnet/interstitial_ad.h"
#include "platform/adnet/rewarded_ad.h"
#include "platform/adnet/test_ids.h"
#include "platform/log/journal.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platform::adnet;
using testing_support::AdNetworkTest;

// Every event a unit raised, in order, with the thread it came on.
struct Recorder {
    // Guards both lists, because events are added on the network's thread while the test reads
    // them on its own.
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    void add(std::string e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so a comparison never walks a list that is still
    // growing.
    std::vector<std::string> seen() {
        std::lock_guard lock(mutex);
        return events;
    }

    // Subscribes to whatever the unit can raise: the casts add show failures for full-screen
    // adverts and rewards for rewarded ones, while a banner gets the common four. The handlers
    // keep a pointer to this recorder, so it must outlive the unit; the tests declare it first for
    // that reason.
    void listen(AdUnit& unit) {
        unit.onLoaded += [this] { add("loaded"); };
        unit.onFailedToLoad += [this](const AdError& e) { add("failed to load: " + e.message); };
        unit.onOpening += [this] { add("opening"); };
        unit.onClosed += [this] { add("closed"); };
        if (auto* ad = dynamic_cast<FullScreenAd*>(&unit))
            ad->onFailedToShow += [this](const AdError& e) { add("failed to show: " + e.message); };
        if (auto* ad = dynamic_cast<RewardedAd*>(&unit))
            ad->onUserEarnedReward += [this](const Reward& r) {
                // The cast drops any fraction, so an amount of 10 reads as "reward coins 10".
                add("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
            };
    }
};

using BannerNetworkTest = AdNetworkTest;

TEST_F(BannerNetworkTest, ALoadCompletesAfterItsLatencyOnTheNetworksThread) {
    Recorder rec;
    auto ad = InterstitialAd::create(test_ids::kAndroid.interstitial);
    rec.listen(*ad);
    ad->loadAd(AdRequest{});
    // The two steps bracket the load delay: nothing at 0.45 s, loaded by 0.55 s. The other tests
    // advance 0.6 s to be past it.
    engine.advance(0.45);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(rec.seen().empty());
    engine.advance(0.1);
    EXPECT_TRUE(ad->isLoaded());
    ASSERT_EQ(rec.seen(), std::vector<std::string>{"loaded"});
    EXPECT_NE(rec.threads[0], std::this_thread::get_id());
    // Handlers run on the network's event thread, so game code that must stay on the main loop has
    // to go through runOnMainThread.
    EXPECT_EQ(rec.threads[0], banners().eventThread());
    EXPECT_EQ(platform::Journal::count("ad interstitial load"), 1u);
}

TEST_F(BannerNetworkTest, LoadsFollowTheUnscaledClockSoAPausedGameDoesNotHoldThemUp) {
    auto ad = RewardedAd::create(test_ids::kAndroid.rewarded);
    // Scaled time stands still from here on, so only the unscaled clock can complete the load.
    engine.setTimeScale(0);
    ad->loadAd(AdRequest{});
    engine.advance(0.6);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(BannerNetworkTest, LoadsThatDoNotFillReportWhy) {
    struct Case {
        const char* unitId;
        double fillRate;
        const char* event;
    };
    const Case cases[] = {
        {test_ids::kAndroid.banner, 0.0, "failed to load: No fill."},
        {"", 1.0, "failed to load: No ad unit id was given."},
        {test_ids::kIos.banner, 1.0, "loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitId);
        // Starts from fresh settings on every pass, so the zero fill rate of the first case does
        // not carry over to the next.
        auto settings = testing_support::quickNetwork();
        settings.fillRate = c.fillRate;
        banners().setSettings(settings);
        Recorder rec;
        auto banner = BannerView::create(c.unitId, AdSize::banner(), AdPosition::Top);
        rec.listen(*banner);
        banner->loadAd(AdRequest{});
        engine.advance(0.6);
        EXPECT_EQ(rec.seen(), std::vector<std::string>{c.event});
        // A banner needs no show call: a successful load is enough to make it visible.
        EXPECT_EQ(banner->isVisible(), std::string(c.event) == "loaded");
    }
}

TEST_F(BannerNetworkTest, ABannerIsSeenOnceLoadedUntilHiddenAndJournalsEachCall) {
    auto banner = BannerView::create(test_ids::kAndroid.banner, AdSize::banner(), AdPosition::Bottom);
    auto large = BannerView::create(test_ids::kAndroid.banner, AdSize::mediumRectangle(), AdPosition::BottomLeft);
    banner->loadAd(AdRequest{});
    large->loadAd(AdRequest{});
    // Hidden while its load is still pending. The choice is remembered, so the finished load does
    // not bring it up.
    large->hide();
    engine.advance(0.6);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FALSE(large->isVisible());

    auto seen = banners().presentation(400, 800).banners;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].large);
    EXPECT_TRUE(seen[0].testAd);
    // Centred at the bottom: x = (400 - 320) / 2 = 40 and y = 800 - 50 = 750.
    EXPECT_EQ(seen[0].rect, (ScreenRect{40, 750, 320, 50}));

    banner->hide();
    large->show();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(large->isVisible());
    banner->destroy();
    // Showing a destroyed banner changes nothing on screen, but the call is still journaled, as
    // the last expected line shows.
    banner->show();
    EXPECT_FALSE(banner->isVisible());

    // The journal follows the order of the calls. Completed loads add no line, and the medium
    // rectangle is recorded as a large banner.
    const std::vector<std::string> expected{"ad banner load", "ad large-banner load", "ad large-banner hide",
                                            "ad banner hide", "ad large-banner show", "ad banner destroy",
                                            "ad banner show"};
    EXPECT_EQ(platform::Journal::lines(), expected);
}

TEST_F(BannerNetworkTest, ATappedBannerOpensAndClosesItsPage) {
    Recorder rec;
    auto banner = BannerView::create(test_ids::kAndroid.banner, AdSize::banner(), AdPosition::Top);
    rec.listen(*banner);
    banner->loadAd(AdRequest{});
    engine.advance(0.6);
    banners().clickBanner(*banner);
    // A single frame delivers both the opening and the closing of the page.
    engine.tick();
    EXPECT_EQ(rec.seen(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(BannerNetworkTest, ARewardedAdvertWatchedToItsEndPaysBeforeItCloses) {
    Recorder rec;
    auto ad = RewardedAd::create(test_ids::kAndroid.rewarded);
    rec.listen(*ad);
    ad->loadAd(AdRequest{});
    engine.advance(0.6);
    ad->show();
    engine.tick();
    EXPECT_EQ(rec.seen(), (std::vector<std::string>{"loaded", "opening"}));
    ASSERT_TRUE(banners().presentation(400, 800).cover.has_value());
    // The advert lasts 2 s, and the one frame run so far has used 1/60 of a second.
    EXPECT_NEAR(banners().presentation(400, 800).cover->secondsLeft, 2.0 - 1.0 / 60, 1e-6);
    // Showing uses up the load at once, not when the advert closes.
    EXPECT_FALSE(ad->isLoaded());

    // After 1/60 + 1.9, about 1.917 s, the advert is still running. Another 0.1 s passes the 2 s
    // mark, and the reward must come before the close.
    engine.advance(1.9);
    EXPECT_EQ(rec.seen().size(), 2u);
    engine.advance(0.1);
    EXPECT_EQ(rec.seen(), (std::vector<std::string>{"loaded", "opening", "reward coins 10", "closed"}));
    EXPECT_FALSE(banners().presentation(400, 800).cover.has_value());
    EXPECT_EQ(platform::Journal::count("ad rewarded show"), 1u);

    // Spent: a second show has nothing to show.
    ad->show();
    engine.tick();
    EXPECT_EQ(rec.seen().back(), "failed to show: The ad is not ready to be shown.");
}

TEST_F(BannerNetworkTest, AnAdvertClosedBeforeItsEndPaysNothing) {
    Recorder rec;
    auto ad = RewardedAd::create(test_ids::kAndroid.rewarded);
    rec.listen(*ad);
    ad->loadAd(AdRequest{});
    engine.advance(0.6);
    ad->show();
    // Halfway through the 2 s, so the reward has not been earned when the cover is closed.
    engine.advance(1.0);
    banners().closeCover();
    engine.tick();
    EXPECT_EQ(rec.seen(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(BannerNetworkTest, ShowsThatCannotHappenFailToShow) {
    Recorder first, second;
    auto notLoaded = RewardedAd::create(test_ids::kAndroid.rewarded);
    first.listen(*notLoaded);
    notLoaded->show();
    engine.tick();
    EXPECT_EQ(first.seen(), std::vector<std::string>{"failed to show: The ad is not ready to be shown."});

    auto a = InterstitialAd::create(test_ids::kAndroid.interstitial);
    auto b = InterstitialAd::create(test_ids::kAndroid.interstitial);
    second.listen(*b);
    a->loadAd(AdRequest{});
    b->loadAd(AdRequest{});
    engine.advance(0.6);
    // The first show takes the screen, so the second is refused. The refusal does not spend the
    // load, and b can still be shown later.
    a->show();
    b->show();
    engine.tick();
    EXPECT_EQ(second.seen(), (std::vector<std::string>{"loaded", "failed to show: Another ad is being shown."}));
    EXPECT_TRUE(b->isLoaded());
}

TEST_F(BannerNetworkTest, AShownAdvertLetGoOfStillPaysThroughItsHandlers) {
    Recorder rec;
    auto ad = RewardedAd::create(test_ids::kAndroid.rewarded);
    rec.listen(*ad);
    ad->loadAd(AdRequest{});
    engine.advance(0.6);
    ad->show();
    std::weak_ptr<RewardedAd> watched = ad;
    // Drops the test's only owning pointer to the shown advert. That it has not expired shows the
    // network keeps it alive, and the last check shows it is released once closed. Without that
    // hold the reward would be lost.
    ad = RewardedAd::create(test_ids::kAndroid.rewarded);  // the game holds a fresh one instead
    EXPECT_FALSE(watched.expired());
    engine.advance(2.1);
    EXPECT_EQ(rec.seen(), (std::vector<std::string>{"loaded", "opening", "reward coins 10", "closed"}));
    EXPECT_TRUE(watched.expired());
}

TEST_F(BannerNetworkTest, ADestroyedUnitRaisesNothingMore) {
    Recorder rec;
    auto ad = InterstitialAd::create(test_ids::kAndroid.interstitial);
    rec.listen(*ad);
    ad->loadAd(AdRequest{});
    // Destroyed while its load is pending, so the completion due about half a second later must
    // raise no event.
    ad->destroy();
    engine.advance(0.6);
    EXPECT_TRUE(rec.seen().empty());
    EXPECT_TRUE(ad->isDestroyed());
    EXPECT_EQ(platform::Journal::count("ad interstitial destroy"), 1u);
}

TEST_F(BannerNetworkTest, WorkHandedToTheMainLoopRunsThereAtTheStartOfTheNextFrame) {
    auto ad = RewardedAd::create(test_ids::kAndroid.rewarded);
    std::thread::id ranOn;
    // Zero stands for "has not happened", which works because frames have already been counted by
    // the time either is set.
    std::uint64_t ranInFrame = 0, rewardedInFrame = 0;
    ad->onUserEarnedReward += [&](const Reward&) {
        rewardedInFrame = engine.frameCount();
        banners().runOnMainThread([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = engine.frameCount();
        });
    };
    ad->loadAd(AdRequest{});
    engine.advance(0.6);
    ad->show();
    // The length matters: the reward falls in the last frame of these 2 s, so the handed-over work
    // is still waiting when checked. A longer advance would already have run it.
    engine.advance(2.0);
    ASSERT_NE(rewardedInFrame, 0u);
    EXPECT_EQ(ranInFrame, 0u) << "the work ran inside the event";
    engine.tick();
    EXPECT_EQ(ranInFrame, rewardedInFrame + 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(BannerNetworkTest, PausingTheGameWhileCoveredIsASetting) {
    auto ad = InterstitialAd::create(test_ids::kAndroid.interstitial);
    ad->loadAd(AdRequest{});
    engine.advance(0.6);
    ad->show();
    EXPECT_FALSE(banners().pausesGame());
    // Takes effect on an advert that is already up. Once it closes the game is no longer paused,
    // although the setting stays on.
    banners().setPauseOnBackground(true);
    EXPECT_TRUE(banners().pausesGame());
    engine.advance(2.1);
    EXPECT_FALSE(banners().pausesGame());
}

TEST_F(BannerNetworkTest, TestAdvertsComeFromTestUnitsOrToListedSimulators) {
    auto live = InterstitialAd::create("live-unit/123");
    live->loadAd(AdRequest{});
    engine.advance(0.6);
    live->show();
    EXPECT_FALSE(banners().presentation(400, 800).cover->testAd);
    // The mark is worked out whenever the presentation is asked for, so listing the simulator
    // changes it for an advert already on screen.
    banners().setRequestConfiguration({{test_ids::kSimulatorDeviceId, test_ids::kTestDeviceId}});
    EXPECT_TRUE(banners().presentation(400, 800).cover->testAd);
}

}  // namespace

namespace {

// A second engine replaces the first: what was pending on the old one is forgotten, and
// the network runs on the new engine's frames.
TEST(BannerNetworkEngineTest, TheNetworkMovesToTheEngineThatIsRunning) {
    // This test has no fixture, because it needs to control when engines begin and end, so it sets
    // the short delays itself.
    platform::adnet::BannerNetwork::current().setSettings(testing_support::quickNetwork());
    std::vector<std::string> seen;
    std::mutex mutex;
    auto record = [&](std::string e) {
        std::lock_guard lock(mutex);
        seen.push_back(std::move(e));
    };
    // Declared outside the inner block so that the unit outlives the old engine. Only its pending
    // load is lost, not the unit or its handler.
    auto first = platform::adnet::InterstitialAd::create(platform::adnet::test_ids::kAndroid.interstitial);
    first->onLoaded += [&] { record("first"); };
    {
        platform::Engine old;
        // The old engine ends without running a frame, so this load never reaches its delay.
        first->loadAd({});
    }
    platform::Engine engine;
    auto second = platform::adnet::InterstitialAd::create(platform::adnet::test_ids::kAndroid.interstitial);
    second->onLoaded += [&] { record("second"); };
    second->loadAd({});
    // Long enough for both loads had the first survived the change, so its absence from the list
    // is meaningful.
    engine.advance(0.6);
    EXPECT_EQ(seen, std::vector<std::string>{"second"});
    // The network outlives this test, so the default settings are put back for whatever runs next.
    platform::adnet::BannerNetwork::current().setSettings({});
}

}  // namespace
