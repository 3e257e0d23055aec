// The desktop player under a full-screen advert: while the network pauses the game, game
// time stands still and nothing of the game runs, but the advert counts down on the
// unscaled clock and closes, and the game goes on. The adverts are drawn from the
// top-left and pressed from the Screen's bottom-left.

#include "app/desktop/advert_overlay.h"
#include "app/desktop/player_frame.h"
#include "platform/adnet/network_test_fixture.h"

#include "platform/adnet/banner_view.h"
#include "platform/adnet/interstitial_ad.h"
#include "platform/adnet/test_ids.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::adnet;

class PlayerFrameTest : public testing_support::AdNetworkTest {
protected:
    PlayerFrameTest() { platform::Screen::setSize(400, 800); }
    // The screen size is static and outlives the fixture, so it is put back for the tests that
    // follow, as is the pause setting that one of the tests turns on.
    ~PlayerFrameTest() override {
        banners().setPauseOnBackground(false);
        platform::Screen::setSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    // Time is advanced between loadAd and show so that the load can complete first. The caller
    // keeps the returned pointer for as long as the test needs the advert.
    std::shared_ptr<InterstitialAd> shownInterstitial() {
        auto ad = InterstitialAd::create(test_ids::kAndroid.interstitial);
        ad->loadAd(AdRequest{});
        engine.advance(0.6);
        ad->show();
        return ad;
    }
};

TEST_F(PlayerFrameTest, AFullScreenAdvertPausesTheGameWhileItCountsDown) {
    banners().setPauseOnBackground(true);
    auto ad = shownInterstitial();
    bool gameWorkRan = false;
    engine.postToMainThread([&] { gameWorkRan = true; });
    // Both clocks are read before the first player frame, so the differences below include that
    // frame as well as those of the loops.
    const double gameTime = engine.time(), clock = engine.unscaledTime();

    // The result is true for a frame that the advert held back and false for one in which the game
    // ran.
    EXPECT_TRUE(app::runPlayerFrame(engine));
    EXPECT_FALSE(gameWorkRan) << "the game's own work waits for the advert";
    // Without a banner the cover is part 0 and the countdown part 1. The seconds left are rounded
    // up: one frame into a two-second advert still reads 2.
    EXPECT_EQ(app::advertOverlayParts(400, 800).at(1).text, "Closes in 2 s");
    // Sixty frames after the first make 61, about 1.02 s at 60 frames a second, which the
    // tolerance of 0.05 allows. Just under a second is then left, shown as 1.
    for (int i = 0; i < 60 && banners().pausesGame(); ++i) app::runPlayerFrame(engine);
    EXPECT_DOUBLE_EQ(engine.time(), gameTime);
    EXPECT_NEAR(engine.unscaledTime() - clock, 1.0, 0.05);
    EXPECT_EQ(app::advertOverlayParts(400, 800).at(1).text, "Closes in 1 s");

    // The limit of 120 frames keeps an advert that does not close from hanging the test; the next
    // check fails instead.
    for (int i = 0; i < 120 && banners().pausesGame(); ++i) app::runPlayerFrame(engine);
    EXPECT_FALSE(banners().pausesGame()) << "the advert closed by itself";
    EXPECT_NEAR(engine.unscaledTime() - clock, 2.0, 0.05);
    // The first frame after the advert closes is an ordinary one: it runs the work posted while
    // the game was paused and moves game time on.
    EXPECT_FALSE(app::runPlayerFrame(engine));
    EXPECT_TRUE(gameWorkRan);
    EXPECT_GT(engine.time(), gameTime);
}

TEST_F(PlayerFrameTest, WithoutThePausingSettingTheGameRunsUnderTheAdvert) {
    auto ad = shownInterstitial();
    const double gameTime = engine.time();
    EXPECT_FALSE(app::runPlayerFrame(engine));
    EXPECT_GT(engine.time(), gameTime);
}

TEST_F(PlayerFrameTest, TheOverlayIsDrawnAndPressedFromTheScreensBottomLeft) {
    auto banner = BannerView::create(test_ids::kAndroid.banner, AdSize::banner(), AdPosition::Top);
    banner->loadAd(AdRequest{});
    engine.advance(0.6);
    auto parts = app::advertOverlayParts(400, 800);
    ASSERT_EQ(parts.size(), 1u);
    // Measured from the bottom, a 50 high banner at the top of an 800 high screen starts at 750.
    // Its x is (400 - 320) / 2 = 40, which centres it.
    EXPECT_EQ(parts[0].rect.y, 800 - 50) << "a top banner is at the top of the screen";
    EXPECT_EQ(parts[0].rect.x, 40);
    EXPECT_EQ(parts[0].text, "Test Ad");
    // This point lies inside the banner, which spans x 40 to 360 and y 750 to 800, so the refusal
    // is not a miss.
    EXPECT_FALSE(app::pressAdvertOverlay({200, 780})) << "a banner leaves presses to the game";

    auto ad = shownInterstitial();
    parts = app::advertOverlayParts(400, 800);
    // The banner stays first in the list, so the cover moves from index 0 to index 1.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1].rect.height, 800) << "the cover hides the whole screen";
    EXPECT_TRUE(app::pressAdvertOverlay({100, 100})) << "the cover takes every press";
    // The tick gives the press a chance to act, so the next check shows that the cover took it
    // without closing.
    engine.tick();
    EXPECT_TRUE(banners().presentation(400, 800).cover.has_value());
    // The close button: 44 × 44, 8 from the top-right corner.
    EXPECT_TRUE(app::pressAdvertOverlay({370, 800 - 30}));
    // The button spans x 348 to 392 and y 748 to 792, so the press hit its centre. The cover is
    // looked for again only after a tick.
    engine.tick();
    EXPECT_FALSE(banners().presentation(400, 800).cover.has_value());
}

}  // namespace
