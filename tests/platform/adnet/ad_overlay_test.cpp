/*
 * Checks the overlay that turns whatever adverts are showing into rectangles and texts for a given
 * screen size, and that routes presses back to them. Each test loads an advert, lets the clock
 * pass the load delay, builds the overlay and then presses points on it. Build and press must be
 * given the same screen size, because the close button's place is worked out from it.
 */
#include "network_test_fixture.h"

#include "platform/adnet/ad_overlay.h"
#include "platform/adnet/banner_view.h"
#include "platform/adnet/rewarded_ad.h"
#include "platform/adnet/test_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::adnet;
using testing_support::AdNetworkTest;
using AdOverlayTest = AdNetworkTest;

TEST_F(AdOverlayTest, ABannerIsAStripAtItsPosition) {
    auto banner = BannerView::create(test_ids::kAndroid.banner, AdSize::leaderboard(), AdPosition::Top);
    banner->loadAd(AdRequest{});
    EXPECT_TRUE(buildAdOverlay(1280, 720).parts.empty()) << "nothing shows before the load";
    engine.advance(0.6);
    const AdOverlay overlay = buildAdOverlay(1280, 720);
    ASSERT_EQ(overlay.parts.size(), 1u);
    // The 728 wide strip is centred on 1280: (1280 - 728) / 2 = 276.
    EXPECT_EQ(overlay.parts[0].rect, (ScreenRect{276, 0, 728, 90}));
    EXPECT_EQ(overlay.parts[0].text, "Test Ad");
    EXPECT_FALSE(overlay.coversScreen);
    // The point lies inside the strip, yet the press is not taken.
    EXPECT_FALSE(pressAdOverlay(640, 40, 1280, 720)) << "a banner leaves presses to the game";
}

TEST_F(AdOverlayTest, AFullScreenAdvertCoversTheGameCountsDownAndCloses) {
    std::vector<std::string> seen;
    auto ad = RewardedAd::create(test_ids::kAndroid.rewarded);
    ad->onUserEarnedReward += [&](const Reward&) { seen.push_back("reward"); };
    ad->onClosed += [&] { seen.push_back("closed"); };
    ad->loadAd(AdRequest{});
    engine.advance(0.6);
    ad->show();
    // Of the advert's 2 s, 1.5 remain, which the countdown shows as the whole number 2.
    engine.advance(0.5);

    AdOverlay overlay = buildAdOverlay(400, 800);
    EXPECT_TRUE(overlay.coversScreen);
    ASSERT_EQ(overlay.parts.size(), 3u);
    EXPECT_EQ(overlay.parts[0].rect, (ScreenRect{0, 0, 400, 800}));
    EXPECT_EQ(overlay.parts[0].text, "Test Ad - rewarded");
    EXPECT_EQ(overlay.parts[1].text, "Reward in 2 s");
    ASSERT_TRUE(overlay.closeButton.has_value());
    // The 44 unit button keeps a margin of 8 from the top and right edges: 400 - 8 - 44 = 348.
    EXPECT_EQ(*overlay.closeButton, (ScreenRect{348, 8, 44, 44}));

    // A press beside the button is taken by the advert and does nothing else.
    EXPECT_TRUE(pressAdOverlay(100, 400, 400, 800));
    // A frame passes so that a close, had the press caused one, would show in the next check.
    engine.tick();
    EXPECT_TRUE(buildAdOverlay(400, 800).coversScreen);
    // The point (360, 20) falls inside the button, which spans 348 to 392 across and 8 to 52 down.
    EXPECT_TRUE(pressAdOverlay(360, 20, 400, 800));
    engine.tick();
    EXPECT_FALSE(buildAdOverlay(400, 800).coversScreen);
    EXPECT_EQ(seen, std::vector<std::string>{"closed"}) << "closed early, so no reward";
}

TEST_F(AdOverlayTest, TheVideoNetworksAdvertCoversTheGameToo) {
    videos().initialize("4200417", true);
    videos().load("Interstitial_Android");
    engine.advance(0.6);
    videos().show("Interstitial_Android");
    AdOverlay overlay = buildAdOverlay(400, 800);
    ASSERT_TRUE(overlay.coversScreen);
    EXPECT_EQ(overlay.parts[0].text, "Test Ad - video");
    EXPECT_EQ(overlay.parts[1].text, "Closes in 2 s");
    // This network drops its advert during the press itself: the next check runs without a frame
    // in between.
    EXPECT_TRUE(pressAdOverlay(360, 20, 400, 800));
    EXPECT_FALSE(videos().shownPlacement().has_value());
}

}  // namespace
