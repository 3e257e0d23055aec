/*
 * Checks the plain arithmetic of the advert network: where a banner stands on a screen, how tall a
 * smart banner becomes, and which loads fill at a given rate. No engine or network is needed,
 * since each result depends only on the arguments.
 */
#include "platform/adnet/ad_size.h"
#include "platform/adnet/network_settings.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::adnet;

TEST(AdSizeTest, BannersStandAtTheirPositions) {
    struct Case {
        AdPosition position;
        ScreenRect rect;
    };
    // A 320 × 50 banner on a 400 × 800 screen.
    const Case cases[] = {
        {AdPosition::Top, {40, 0, 320, 50}},          {AdPosition::Bottom, {40, 750, 320, 50}},
        {AdPosition::TopLeft, {0, 0, 320, 50}},       {AdPosition::TopRight, {80, 0, 320, 50}},
        {AdPosition::BottomLeft, {0, 750, 320, 50}},  {AdPosition::BottomRight, {80, 750, 320, 50}},
        {AdPosition::Center, {40, 375, 320, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        // Centring gives x = (400 - 320) / 2 = 40 and y = (800 - 50) / 2 = 375, while the far
        // edges give x = 80 and y = 750.
        EXPECT_EQ(placeBanner(AdSize::banner(), c.position, 400, 800), c.rect);
    }
}

TEST(AdSizeTest, TheSmartBannerSpansTheScreenWithAHeightForTheScreen) {
    struct Case {
        int width, height, bannerHeight;
    };
    // The height grows with the screen's height: 32 at 360 and still at 400, 50 at 720 and 90 at
    // 1280.
    const Case cases[] = {{640, 360, 32}, {400, 400, 32}, {400, 720, 50}, {800, 1280, 90}};
    for (const auto& c : cases) {
        const AdSize drawn = resolveSize(AdSize::smartBanner(), c.width, c.height);
        EXPECT_EQ(drawn.width, c.width);
        EXPECT_EQ(drawn.height, c.bannerHeight) << c.width << " x " << c.height;
    }
    // A fixed size comes back unchanged, even when it is wider than the screen.
    EXPECT_EQ(resolveSize(AdSize::leaderboard(), 400, 800), AdSize::leaderboard());
    EXPECT_EQ(placeBanner(AdSize::mediumRectangle(), AdPosition::BottomLeft, 400, 800), (ScreenRect{0, 550, 300, 250}));
}

TEST(NetworkSettingsTest, LoadsFillEvenlyAtTheRate) {
    struct Case {
        double rate;
        const char* pattern;  // the first eight loads: x fills, . does not
    };
    // Fills are spread by count, not by chance: at 0.25 the fourth and eighth loads fill, where
    // the running total reaches 1 and 2. Rates above 1 act as 1, and those below 0 as 0.
    const Case cases[] = {{1.0, "xxxxxxxx"}, {0.0, "........"}, {0.5, ".x.x.x.x"},
                          {0.25, "...x...x"}, {2.0, "xxxxxxxx"}, {-1.0, "........"}};
    for (const auto& c : cases) {
        std::string got;
        for (unsigned long long n = 0; n < 8; ++n) got += loadFills(c.rate, n) ? 'x' : '.';
        EXPECT_EQ(got, c.pattern) << "rate " << c.rate;
    }
}

}  // namespace
