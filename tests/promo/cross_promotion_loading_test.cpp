/*
 * Feeds the three promotion views good, malformed and failing answers and checks what table,
 * requests and log lines result. A test registers its routes before it loads a view, since the
 * view fetches the feed and then the pictures named in it. It then runs frames until
 * completionCount reaches the number of pictures, or for a fixed stretch when nothing is expected
 * to finish. The views show and rotate only once every line of the feed has its picture, so a
 * single lost line or picture keeps them hidden.
 */
#include "promo/cross_promotion_banner.h"
#include "promo/cross_promotion_icon.h"
#include "promo/cross_promotion_png.h"
#include "promo/promo_fixture.h"
#include "support/raw_server.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using game::promo::CrossPromotionBanner;
using game::promo::CrossPromotionIcon;
using game::promo::CrossPromotionPng;
using testing_support::RawServer;

class CrossPromotionLoading : public testing_support::PromoTest {};

TEST_F(CrossPromotionLoading, ATypedFeedCompletesOnceInLineOrderWhateverArrivesFirst) {
    // The first line's picture arrives last, the last line's first.
    servePng("/a.png", 400);
    // The delays of 400, 200 and 0 reverse the order of arrival, so a table filled as pictures
    // come in would fail the order checks below.
    serveGif("/b.gif", 200);
    servePng("/c.png", 0);
    // The feed has no line feed at its end: one there would count as a further line that never
    // completes.
    const std::string feed = fmt::format("png<next>{}<next>https://example.org/a\ngif<next>{}<next>https://example.org/b\n"
                                         "png<next>{}<next>https://example.org/c",
                                         url("/a.png"), url("/b.gif"), url("/c.png"));
    serve("/crossPromotionData.txt", feed);
    auto& banner = loadView<CrossPromotionBanner>("CrossPromotionBanner", "/crossPromotionData.txt");
    frameUntil([&] { return banner.completionCount() == 3; }, "all three pictures");

    const auto& table = *banner.bannerAds;
    EXPECT_EQ(table.TypeData, (std::vector<std::string>{"png", "gif", "png"}));
    EXPECT_EQ(table.links, (std::vector<std::string>{"https://example.org/a", "https://example.org/b", "https://example.org/c"}));
    // Every line has a place in both the sprite and the gif column, and only the one matching its
    // type is filled. That keeps one index valid across all the columns.
    EXPECT_TRUE(table.sprite[0] && !table.gif[0]);
    EXPECT_TRUE(table.gif[1] && !table.sprite[1]);
    EXPECT_TRUE(table.sprite[2]);
    EXPECT_EQ(table.gif[1]->frames.size(), 2u);
    EXPECT_EQ(table.gif[1]->frames[0].sprite->texture->filter, platform::TextureFilter::Point);
    EXPECT_EQ(logCount("Banner Ads Load"), 1u);
    EXPECT_TRUE(platform::Log::contains(feed)) << "the banner logs the feed";
    // One request for the feed and one for each of its three pictures.
    EXPECT_EQ(platform::Journal::count("http get"), 4u);

    const double shownAt = engine.time();
    // The first turn comes about 0.1 s after the show, so by 0.3 s it has run, and a show started
    // once per picture would have logged it several times.
    at(shownAt, 0.3);
    EXPECT_EQ(logCount("current number = 0"), 1u) << "the show ran once";
    EXPECT_EQ(banner.completionCount(), 3);
}

TEST_F(CrossPromotionLoading, AFeedThatCannotCompleteNeverShows) {
    servePng("/a.png");
    struct Case {
        const char* what;
        std::string feed;
        std::size_t fetched;  // pictures of the lines before the one that ends the reading
    };
    const Case cases[] = {
        {"a line feed after the last line", fmt::format("{0}<link>x\n{0}<link>y\n", url("/a.png")), 2},
        {"a line without <link>", fmt::format("{0}<link>x\n{0}\n{0}<link>z", url("/a.png")), 1},
        {"a line in another layout", fmt::format("png<next>{}<next>x", url("/a.png")), 0},
    };
    for (const Case& c : cases) {
        // The cases share one picture address, so requests left from the case before would spoil
        // the count.
        platform::Journal::clear();
        serve("/crossPromotionData.txt", c.feed);
        auto& view = loadView<CrossPromotionPng>("CrossPromotionPng", "/crossPromotionData.txt");
        // There is no event to wait for, so the view gets a fixed stretch in which it could
        // wrongly show.
        frameFor(300);
        EXPECT_FALSE(shown()) << c.what;
        EXPECT_FALSE(view.isCalling("repeatcrossPromotionData")) << c.what;
        EXPECT_EQ(view.completionCount(), static_cast<int>(c.fetched)) << c.what;
        EXPECT_EQ(platform::Journal::count(url("/a.png")), c.fetched) << c.what;
    }
}

TEST_F(CrossPromotionLoading, ATypeOtherThanLowerCasePngIsFetchedAsAGif) {
    struct Case {
        const char* what;
        bool gifServed;
        bool shows;
    };
    const Case cases[] = {{"a GIF behind \"PNG\"", true, true}, {"a PNG behind \"PNG\"", false, false}};
    for (const Case& c : cases) {
        // Both kinds are served under the same .png path, so neither the file's name nor the feed
        // differs between the cases, just the bytes.
        if (c.gifServed) serveGif("/pic.png");
        else servePng("/pic.png");
        serve("/crossPromotionData.txt", fmt::format("PNG<next>{}<next>https://example.org/p", url("/pic.png")));
        auto& banner = loadView<CrossPromotionBanner>("CrossPromotionBanner", "/crossPromotionData.txt");
        if (c.shows) {
            frameUntil([&] { return banner.completionCount() == 1; }, c.what);
            // The table holds the kind that was chosen, "gif", and not the feed's own "PNG".
            EXPECT_EQ(banner.bannerAds->TypeData[0], "gif");
            EXPECT_TRUE(shown());
            EXPECT_TRUE(animated().isPlaying());
        } else {
            frameFor(300);
            EXPECT_FALSE(shown()) << c.what;
            EXPECT_TRUE(platform::Log::contains("the animation is not a GIF")) << c.what;
        }
    }
}

TEST_F(CrossPromotionLoading, AnIdentifiedLineFillsItsSlotAndIgnoresAFourthField) {
    servePng("/icon.png");
    serve("/IconAdsFinalAndroid.txt",
          fmt::format("com.example.owls<next>{}<next>https://example.org/owls<next>ignored", url("/icon.png")));
    // When it wakes the icon view takes the Android feed of the host, whatever the scene set.
    ::setenv("MOONFANG_PROMO_BASE", url("/").c_str(), 1);
    // The variable is set just around the load because the view reads the host as it wakes;
    // clearing it afterwards keeps it out of later tests.
    auto& icon = loadView<CrossPromotionIcon>("CrossPromotionIcon", "/whatever-the-scene-says.txt");
    ::unsetenv("MOONFANG_PROMO_BASE");
    EXPECT_EQ(icon.urlPromo, url("/IconAdsFinalAndroid.txt"));
    frameUntil([&] { return icon.completionCount() == 1; }, "the icon");
    const auto& table = *icon.crossPromotionData;
    EXPECT_EQ(table.identifier, std::vector<std::string>{"com.example.owls"});
    // The link ends at the third separator, so the fourth field does not become part of it.
    EXPECT_EQ(table.links, std::vector<std::string>{"https://example.org/owls"});
    ASSERT_TRUE(table.sprite[0]);
    EXPECT_EQ(table.sprite[0]->size, glm::vec2(4, 2));
    EXPECT_EQ(table.sprite[0]->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_FALSE(platform::Log::contains("com.example.owls")) << "the icon view does not log its feed";
}

TEST_F(CrossPromotionLoading, AFeedNamedInTheSceneIsFetchedFromTheFeedHost) {
    servePng("/a.png");
    serve("/cards.txt", fmt::format("{}<link>https://example.org/a", url("/a.png")));
    ::setenv("MOONFANG_PROMO_BASE", url("/").c_str(), 1);
    // A bare file name is joined to the host: a base ending in a slash and "cards.txt" give the
    // address of /cards.txt.
    auto& view = loadView<CrossPromotionPng>("CrossPromotionPng", "cards.txt");
    ::unsetenv("MOONFANG_PROMO_BASE");
    EXPECT_EQ(view.urlPromo, url("/cards.txt"));
    frameUntil([&] { return shown(); }, "the card");
}

TEST_F(CrossPromotionLoading, CarriageReturnsStayOnEveryLinkButTheLast) {
    servePng("/a.png");
    serve("/crossPromotionData.txt", fmt::format("{0}<link>https://example.org/a\r\n{0}<link>https://example.org/b\r\n"
                                                 "{0}<link>https://example.org/c",
                                                 url("/a.png")));
    auto& view = loadView<CrossPromotionPng>("CrossPromotionPng", "/crossPromotionData.txt");
    frameUntil([&] { return view.completionCount() == 3; }, "three pictures");
    // Lines are split at the line feed alone, so a carriage return stays at the end of the last
    // field, which is the link. The third line has no line end and so no carriage return.
    EXPECT_EQ(view.crossPromotionData->links, (std::vector<std::string>{"https://example.org/a\r", "https://example.org/b\r",
                                                                        "https://example.org/c"}));
    // A link with a carriage return is not an address the game opens.
    tap();
    // Entry 0 is the one on screen, and its link ends in a carriage return. The tap must leave no
    // opened address in the journal, just the refusal in the log.
    EXPECT_EQ(platform::Journal::count("url "), 0u);
    EXPECT_TRUE(platform::Log::contains("Not opening"));
}

TEST_F(CrossPromotionLoading, ABrokenFeedOrPictureKeepsTheViewHidden) {
    // Both servers live for the whole test, because the cases below hold their addresses and use
    // them inside the loop.
    RawServer silent(RawServer::Behaviour::NeverAnswers);
    RawServer hangsUp(RawServer::Behaviour::HangsUpMidBody);
    servePng("/good.png");
    serve("/missing.png", "", 404);
    serve("/broken.png", "", 500);
    serve("/garbage.png", std::string(500, '\x33'));
    serve("/garbage.gif", std::string(500, '\x33'));
    // Frames of one pixel keep the file small, so the limit of 300 frames is what stops it and not
    // its size.
    std::vector<testing_support::GifFrame> frames(10000, testing_support::filledFrame(1, 1, 1));
    serve("/endless.gif", testing_support::gifBytes(1, 1, frames));
    serve("/missing.txt", "", 404);
    serve("/broken.txt", "", 500);
    // That is 65537 bytes, one more than the limit of 65536.
    serve("/huge.txt", std::string(64 * 1024 + 1, 'x'));
    std::string longFeed;
    // One line over the limit of 64. Every line names a good picture, so the refusal can come from
    // nothing but the count.
    for (int i = 0; i < 65; ++i) longFeed += fmt::format("{}png<next>{}<next>x", i ? "\n" : "", url("/good.png"));
    serve("/long.txt", longFeed);

    // Each feed is one good entry and, where a picture is at fault, one broken one.
    auto feedWith = [&](const std::string& type, const std::string& picture) {
        // The good entry proves that one finished picture is not enough: the table needs two, and
        // the broken one never completes.
        return fmt::format("png<next>{}<next>https://example.org/good\n{}<next>{}<next>https://example.org/bad",
                           url("/good.png"), type, picture);
    };
    struct Case {
        const char* what;
        std::string feedPath;  // served at /feed.txt unless a path of its own
        std::string feed;
        // Left empty where no particular message is checked, as with a server that stays silent or
        // hangs up.
        std::string logged;
    };
    const Case cases[] = {
        {"the feed is missing", url("/missing.txt"), "", "HTTP 404"},
        {"the feed server fails", url("/broken.txt"), "", "HTTP 500"},
        {"the feed is over the limit", url("/huge.txt"), "", "the answer was longer than 65536 bytes"},
        {"the feed has 65 lines", url("/long.txt"), "", "the feed has 65 lines, more than 64; it is not read"},
        {"the feed server never answers", silent.url("/feed.txt"), "", ""},
        {"a picture is missing", "", feedWith("png", url("/missing.png")), "HTTP 404"},
        {"a picture server fails", "", feedWith("png", url("/broken.png")), "HTTP 500"},
        {"a picture is garbage", "", feedWith("png", url("/garbage.png")), "the picture is neither PNG nor JPEG"},
        {"a GIF is garbage", "", feedWith("gif", url("/garbage.gif")), "the animation is not a GIF"},
        {"a GIF has ten thousand frames", "", feedWith("gif", url("/endless.gif")), "more than 300 frames"},
        {"a picture is cut off", "", feedWith("png", hangsUp.url("/cut.png")), ""},
        {"a picture never comes", "", feedWith("png", silent.url("/silent.png")), ""},
    };
    for (const Case& c : cases) {
        platform::Log::clear();
        // Cases with a feedPath of their own do not read /feed.txt, so they leave it as it was.
        if (!c.feed.empty()) serve("/feed.txt", c.feed);
        writeContent("scenes/promo.json", fmt::format(R"({{"objects": [
            {{"name": "Promo", "active": false, "components": [{{"type": "Image"}}, {{"type": "AnimatedPicture"}}]}},
            {{"name": "View", "components": [{{"type": "CrossPromotionBanner", "fields": {{"urlPromo": "{}",
                "promoImage": "@/Promo:Image"}}}}]}}]}})",
                                                     c.feedPath.empty() ? url("/feed.txt") : c.feedPath));
        writeContent("build.json", R"({"scenes": ["scenes/promo.json"]})");
        ASSERT_TRUE(engine.scenes().readBuildList());
        engine.scenes().loadScene(0);
        // The count is taken after the load, so the check below measures frames that run while the
        // requests are still pending or failing. A view that blocked on a silent server would not
        // get past 10.
        const std::uint64_t firstFrame = engine.frameCount();
        frameFor(300);
        EXPECT_GT(engine.frameCount() - firstFrame, 10u) << c.what << ": the frames go on";
        auto* banner = engine.find("View")->getComponent<CrossPromotionBanner>();
        // The rotation is scheduled at the show, so no pending call and no "current number" line
        // mean that the show did not happen.
        EXPECT_FALSE(banner->isCalling("repeatBannerAds")) << c.what;
        EXPECT_EQ(logCount("current number"), 0u) << c.what;
        if (!c.logged.empty()) {
            EXPECT_TRUE(platform::Log::contains(c.logged)) << c.what;
        }
    }
}

}  // namespace
