/*
 * Checks what the promotion views do once their tables are complete: which entry appears, when it
 * turns and which address a tap opens. Most tests go through showView, which serves the feed,
 * loads the view and returns the moment the table was full; at() then moves to offsets from that
 * moment. Samples are taken just before and just after a turn, so a shifted timer fails one of the
 * two. The last test builds its own scene, with no feed host, to see the views stay idle.
 */
#include "platform/services/app_identifier.h"
#include "promo/cross_promotion_banner.h"
#include "promo/cross_promotion_icon.h"
#include "promo/cross_promotion_png.h"
#include "promo/promo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using game::promo::CrossPromotionBanner;
using game::promo::CrossPromotionIcon;
using game::promo::CrossPromotionPng;

class CrossPromotionViews : public testing_support::PromoTest {
protected:
    // The pictures are served before any view loads, so a test just has to name them in its feed.
    CrossPromotionViews() {
        for (const char* path : {"/0.png", "/1.png", "/2.png"}) servePng(path);
        serveGif("/1.gif");
    }

    // Loads the view, waits for its table and returns the time of the show.
    // The icon view reads the host's Android feed, so the feed is served there too.
    template <class View>
    double showView(View*& view, const std::string& type, const std::string& feed, bool withPicture = true) {
        serve("/feed.txt", feed);
        serve("/IconAdsFinalAndroid.txt", feed);
        ::setenv("MOONFANG_PROMO_BASE", url("").c_str(), 1);
        // The caller's pointer is set through the reference, since the return value is already
        // used for the time of the show.
        view = &loadView<View>(type, "/feed.txt", withPicture);
        ::unsetenv("MOONFANG_PROMO_BASE");
        // A feed of n line feeds has n + 1 lines, each with one slot. Feeds passed here must
        // therefore not end in a line feed, or the wait would never be met.
        const int slots = static_cast<int>(std::count(feed.begin(), feed.end(), '\n')) + 1;
        frameUntil([&] { return view->completionCount() == slots; }, "the whole table");
        return engine.time();
    }

    // Without its picture a view warns at the show when it would rotate, and is silent
    // for a single entry.
    template <class View>
    void expectWarningWithoutPicture(const std::string& type, const std::string& feed, const std::string& warning) {
        // One test calls this several times, and an earlier warning left in the log would be taken
        // for this view's.
        platform::Log::clear();
        View* view = nullptr;
        const double shownAt = showView(view, type, feed, false);
        // By 9 s the view would have turned more than once, so the count of 1 below also shows
        // that the warning is not repeated at each turn.
        at(shownAt, 9);
        const bool warned = platform::Log::contains("View Null");
        // An empty warning stands for silence, so the view must have warned exactly when a text
        // was given.
        EXPECT_EQ(warned, !warning.empty()) << type << " " << feed;
        if (!warning.empty()) {
            EXPECT_EQ(logCount(warning), 1u) << type;
        }
        EXPECT_EQ(logCount("current number"), 0u) << type;
    }

    std::string iconLine(const std::string& identifier, int n) const {
        // The number picks both the picture and the link, so a tap that opens game 2 while picture
        // 2 is on screen proves that the two belong together.
        return fmt::format("{}<next>{}<next>https://example.org/game{}", identifier, url(fmt::format("/{}.png", n)), n);
    }
};

TEST_F(CrossPromotionViews, TheIconNeverShowsThisApplicationAndATapOpensTheEntryOnScreen) {
    CrossPromotionIcon* icon = nullptr;
    // This application sits in the middle, so the view has to skip it at the start and again at
    // each turn.
    const double shownAt = showView(icon, "CrossPromotionIcon",
                                    iconLine("com.example.owls", 0) + "\n" + iconLine(platform::appIdentifier(), 1) + "\n" +
                                        iconLine("com.example.bats", 2));
    const auto& sprites = icon->crossPromotionData->sprite;
    // Finds the entry by comparing the picture on screen with the table's sprites; -1 means that
    // none of them is shown.
    auto onScreen = [&] {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (image().picture == sprites[i]) return static_cast<int>(i);
        return -1;
    };
    EXPECT_TRUE(shown());
    EXPECT_EQ(onScreen(), 2) << "the last entry that is not this application, at once";
    // The turn falls between 5.05 and 5.15 and the next ones 5 s apart. Entries 2 and 0 alternate,
    // as passing over entry 1 leaves just those two.
    const std::pair<double, int> timeline[] = {{0.15, 2}, {5.05, 2}, {5.15, 0}, {10.15, 2}, {15.15, 0}, {20.15, 2}};
    for (auto [t, entry] : timeline) {
        at(shownAt, t);
        EXPECT_EQ(onScreen(), entry) << "at " << t << " s";
        // Cleared before each tap, so the whole journal can be compared: one tap opens one address
        // and does nothing else.
        platform::Journal::clear();
        tap();
        EXPECT_EQ(platform::Journal::lines(), std::vector<std::string>{fmt::format("url https://example.org/game{}", entry)})
            << "at " << t << " s";
    }
}

TEST_F(CrossPromotionViews, AnIconFeedOfOnlyThisApplicationShowsNothing) {
    // One line and two lines are both tried, because a single entry is shown without rotation
    // while several are turned by the timer; neither way may let this application through.
    for (const std::string& feed : {iconLine(platform::appIdentifier(), 0),
                                   iconLine(platform::appIdentifier(), 0) + "\n" + iconLine(platform::appIdentifier(), 1)}) {
        CrossPromotionIcon* icon = nullptr;
        const double shownAt = showView(icon, "CrossPromotionIcon", feed);
        // At 11 s the turns near 0.1, 5.1 and 10.1 s have all passed.
        at(shownAt, 11);
        EXPECT_FALSE(shown()) << feed;
        EXPECT_FALSE(image().picture) << feed;
    }
}

TEST_F(CrossPromotionViews, TheBannerRotatesAStillPictureAndAGifEveryFourSeconds) {
    CrossPromotionBanner* banner = nullptr;
    const double shownAt = showView(banner, "CrossPromotionBanner",
                                    fmt::format("png<next>{}<next>https://example.org/still\ngif<next>{}<next>https://example.org/moving",
                                                url("/0.png"), url("/1.gif")));
    const auto& table = *banner->bannerAds;
    at(shownAt, 0.05);
    // With several entries the banner waits for its first turn, between 0.05 and 0.15 s, while the
    // icon and picture views show an entry at once.
    EXPECT_FALSE(shown()) << "nothing before the first turn";
    at(shownAt, 0.15);
    EXPECT_TRUE(shown());
    EXPECT_EQ(image().picture, table.sprite[0]);
    EXPECT_FALSE(animated().isPlaying());
    EXPECT_TRUE(platform::Log::contains("current number = 0"));
    at(shownAt, 4.15);
    EXPECT_TRUE(animated().isPlaying());
    EXPECT_EQ(animated().animation(), table.gif[1]);
    EXPECT_EQ(image().picture, table.gif[1]->frames[0].sprite);
    // The GIF came on at about 4.1 s, so 0.65 s later it has moved from frame 0 to frame 1 while
    // the table's index stays at 1.
    at(shownAt, 4.75);
    EXPECT_EQ(image().picture, table.gif[1]->frames[1].sprite) << "the GIF animates";
    EXPECT_EQ(table.index, 1);
    at(shownAt, 8.15);
    // The animation has to stop when the still picture returns, or its next frame would replace it
    // on screen.
    EXPECT_FALSE(animated().isPlaying());
    EXPECT_EQ(image().picture, table.sprite[0]);
    // Three turns have run, to entries 0, 1 and 0, so entry 1 is logged once.
    EXPECT_EQ(logCount("current number = "), 3u);
    EXPECT_EQ(logCount("current number = 1"), 1u);
}

TEST_F(CrossPromotionViews, ASingleEntryIsShownWithoutRotation) {
    CrossPromotionBanner* banner = nullptr;
    double shownAt = showView(banner, "CrossPromotionBanner", fmt::format("gif<next>{}<next>https://example.org/g", url("/1.gif")));
    EXPECT_TRUE(shown());
    EXPECT_TRUE(animated().isPlaying());
    // Well past two turns of 4 s. The GIF still plays, but no rotation is pending and none was
    // logged.
    at(shownAt, 9);
    EXPECT_FALSE(banner->isCalling("repeatBannerAds"));
    EXPECT_EQ(logCount("current number"), 0u);
    EXPECT_TRUE(animated().isPlaying());

    CrossPromotionPng* picture = nullptr;
    shownAt = showView(picture, "CrossPromotionPng", fmt::format("{}<link>https://example.org/p", url("/0.png")));
    const auto first = image().picture;
    EXPECT_TRUE(shown());
    EXPECT_EQ(first, picture->crossPromotionData->sprite[0]);
    at(shownAt, 11);
    // A comparison with the picture seen at the show, as a needless turn would leave a single
    // entry unchanged; the pending call is therefore checked as well.
    EXPECT_EQ(image().picture, first);
    EXPECT_FALSE(picture->isCalling("repeatcrossPromotionData"));
}

TEST_F(CrossPromotionViews, ThePictureViewShowsEntryZeroAtOnceThenTurnsEveryFiveSeconds) {
    CrossPromotionPng* view = nullptr;
    const double shownAt = showView(view, "CrossPromotionPng",
                                    fmt::format("{}<link>https://example.org/a\n{}<link>https://example.org/b", url("/0.png"),
                                                url("/1.png")));
    const auto& sprites = view->crossPromotionData->sprite;
    EXPECT_EQ(image().picture, sprites[0]);
    // The first turn, near 0.1 s, keeps entry 0, so the first visible change comes near 5.1 s. The
    // one after wraps from the last entry back to 0.
    const std::pair<double, int> timeline[] = {{0.15, 0}, {5.05, 0}, {5.15, 1}, {10.15, 0}};
    for (auto [t, entry] : timeline) {
        at(shownAt, t);
        EXPECT_EQ(image().picture, sprites[static_cast<std::size_t>(entry)]) << "at " << t << " s";
        EXPECT_EQ(view->crossPromotionData->index, entry) << "at " << t << " s";
    }
}

TEST_F(CrossPromotionViews, AViewWithoutItsPictureWarnsOnlyWhenItWouldRotate) {
    // The same lines serve the banner and the icon view: the banner reads "png" as the type, the
    // icon view as an identifier that is not this application's.
    const std::string two = fmt::format("png<next>{0}<next>a\npng<next>{0}<next>b", url("/0.png"));
    const std::string one = fmt::format("png<next>{}<next>a", url("/0.png"));
    expectWarningWithoutPicture<CrossPromotionBanner>("CrossPromotionBanner", two, "Banner View Null");
    expectWarningWithoutPicture<CrossPromotionBanner>("CrossPromotionBanner", one, "");
    expectWarningWithoutPicture<CrossPromotionIcon>("CrossPromotionIcon", two, "Image View Null");
    expectWarningWithoutPicture<CrossPromotionIcon>("CrossPromotionIcon", one, "");
    // The picture view needs its own layout, since a line without <link> ends its reading and the
    // table would never fill.
    expectWarningWithoutPicture<CrossPromotionPng>("CrossPromotionPng", fmt::format("{0}<link>a\n{0}<link>b", url("/0.png")),
                                                   "Image View Null");
    expectWarningWithoutPicture<CrossPromotionPng>("CrossPromotionPng", fmt::format("{}<link>a", url("/0.png")), "");
}

TEST_F(CrossPromotionViews, ATapBeforeTheTableDoesNothingAndNoHostMeansIdle) {
    // The views get no urlPromo and the host variable is not set here, so there is nothing to
    // fetch. All three share one inactive picture.
    writeContent("scenes/promo.json", R"({"objects": [
        {"name": "Promo", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Banner", "components": [{"type": "CrossPromotionBanner", "fields": {"promoImage": "@/Promo:Image"}}]},
        {"name": "Icon", "components": [{"type": "CrossPromotionIcon", "fields": {"promoImage": "@/Promo:Image"}}]},
        {"name": "Picture", "components": [{"type": "CrossPromotionPng", "fields": {"promoImage": "@/Promo:Image"}}]}]})");
    writeContent("build.json", R"({"scenes": ["scenes/promo.json"]})");
    ASSERT_TRUE(engine.scenes().readBuildList());
    engine.scenes().loadScene(0);
    engine.tick();
    auto* banner = engine.find("Banner")->getComponent<CrossPromotionBanner>();
    // Called directly, with no table loaded, so it must return without reading an entry.
    banner->OpenLinkcrossPromotionData();
    engine.advance(1);
    // The three views meet the same condition, yet the message appears once for all of them.
    EXPECT_EQ(logCount("no feed host is set"), 1u) << "one line for the three views";
    EXPECT_EQ(platform::Journal::count("http get"), 0u);
    EXPECT_EQ(platform::Journal::count("url "), 0u);
    EXPECT_FALSE(banner->bannerAds);
}

}  // namespace
