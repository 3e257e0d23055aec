/*
 * Steps the simulated video network through loading, showing and closing an advert on the engine's
 * clock, so no real time passes. The tests initialise the network, load a placement, advance past
 * the fixture's half second and then show it. The network is one shared object, so the fixture
 * sets its settings before each test and resets them afterwards.
 */
#include "network_test_fixture.h"

#include "platform/log/journal.h"

#include <gtest/gtest.h>

namespace {

using testing_support::AdNetworkTest;
using VideoNetworkTest = AdNetworkTest;

TEST_F(VideoNetworkTest, APlacementLoadsShowsOnceAndMustBeLoadedAgain) {
    videos().initialize("4200417", true);
    videos().load("Interstitial_Android");
    // 0.45 s stops short of the 0.5 s load and a further 0.1 s passes it, so readiness is
    // bracketed without resting on an exact tick.
    engine.advance(0.45);
    EXPECT_FALSE(videos().isReady("Interstitial_Android"));
    engine.advance(0.1);
    EXPECT_TRUE(videos().isReady("Interstitial_Android"));

    videos().show("Interstitial_Android");
    EXPECT_EQ(videos().shownPlacement(), "Interstitial_Android");
    EXPECT_FALSE(videos().isReady("Interstitial_Android"));
    engine.advance(1.0);
    EXPECT_NEAR(videos().shownSecondsLeft(), 1.0, 1e-6);
    engine.advance(1.0);
    EXPECT_FALSE(videos().shownPlacement().has_value());

    // Nothing is loaded now, so no cover appears, yet the call is still journalled: hence two show
    // lines below.
    videos().show("Interstitial_Android");
    EXPECT_FALSE(videos().shownPlacement().has_value());
    const std::vector<std::string> expected{"ad video initialise 4200417 test", "ad video load Interstitial_Android",
                                            "ad video show Interstitial_Android",
                                            "ad video show Interstitial_Android"};
    EXPECT_EQ(platform::Journal::lines(), expected);
}

TEST_F(VideoNetworkTest, NothingIsServedWithoutAGameIdOrFill) {
    videos().initialize("", false);
    videos().load("Interstitial_iOS");
    engine.advance(0.6);
    EXPECT_FALSE(videos().isReady("Interstitial_iOS"));

    videos().initialize("4200416", false);
    auto settings = testing_support::quickNetwork();
    settings.fillRate = 0;
    videos().setSettings(settings);
    videos().load("Interstitial_iOS");
    engine.advance(0.6);
    EXPECT_FALSE(videos().isReady("Interstitial_iOS"));
    videos().show("Interstitial_iOS");
    EXPECT_FALSE(videos().shownPlacement().has_value());
    EXPECT_EQ(platform::Journal::count("ad video initialise 4200416"), 1u);
    EXPECT_EQ(platform::Journal::count("4200416 test"), 0u);
}

TEST_F(VideoNetworkTest, TheCloseButtonEndsTheShowing) {
    videos().initialize("4200417", true);
    videos().load("Rewarded_Android");
    engine.advance(0.6);
    videos().show("Rewarded_Android");
    // No time has passed since the show, so the two seconds cannot have ended it.
    videos().closeCover();
    EXPECT_FALSE(videos().shownPlacement().has_value());
}

}  // namespace
