// The advert networks as a script sets them: how often and how fast loads fill, how long a
// full-screen advert covers the game, the player closing it early, and what covers the
// game now. The settings hold for the run only.

#include "app/scenario/scenario_fixture.h"

#include "platform/adnet/banner_network.h"
#include "platform/adnet/rewarded_ad.h"
#include "platform/adnet/video_network.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using app_testing::ScenarioTest;
using app_testing::ScriptCase;
using platform::adnet::BannerNetwork;
using platform::adnet::VideoNetwork;

// A rewarded advert and a video placement, loaded and shown by name, that remember what
// they heard.
struct AdProbe : platform::Component {
    bool loaded = false;
    bool failedToLoad = false;
    bool rewarded = false;
    bool closed = false;
    std::shared_ptr<platform::adnet::RewardedAd> ad;

    void Load() {
        ad = platform::adnet::RewardedAd::create("probe-rewarded");
        platform::Ref<AdProbe> self(this);
        // The network raises events on a thread of its own, while the frame waits for it.
        ad->onLoaded += [self] { self->loaded = true; };
        ad->onFailedToLoad += [self](const platform::adnet::AdError&) { self->failedToLoad = true; };
        ad->onUserEarnedReward += [self](const platform::adnet::Reward&) { self->rewarded = true; };
        ad->onClosed += [self] { self->closed = true; };
        ad->loadAd({});
    }
    void Show() { ad->show(); }
    void LoadVideo() {
        VideoNetwork::current().initialize("1234567", true);
        VideoNetwork::current().load("probe-video");
    }
    void ShowVideo() { VideoNetwork::current().show("probe-video"); }
};

class AdCommandsTest : public ScenarioTest {
protected:
    AdCommandsTest() : before_(BannerNetwork::current().settings()), videoBefore_(VideoNetwork::current().settings()) {
        engine.registry()
            .component<AdProbe>("AdProbe")
            .field("loaded", &AdProbe::loaded)
            .field("failedToLoad", &AdProbe::failedToLoad)
            .field("rewarded", &AdProbe::rewarded)
            .field("closed", &AdProbe::closed)
            .op("Load", &AdProbe::Load)
            .op("Show", &AdProbe::Show)
            .op("LoadVideo", &AdProbe::LoadVideo)
            .op("ShowVideo", &AdProbe::ShowVideo);
    }
    ~AdCommandsTest() override {
        BannerNetwork::current().setSettings(before_);
        VideoNetwork::current().setSettings(videoBefore_);
    }

    platform::adnet::NetworkSettings before_;
    platform::adnet::NetworkSettings videoBefore_;
};

// The networks' defaults: loads take 0.5 s and fill, adverts cover the game for 5 s.
TEST_F(AdCommandsTest, SettingsChangeWhatTheNetworksDo) {
    const ScriptCase cases[] = {
        {"call @/Probe:AdProbe.Load\nstep 0.6\nexpect field @/Probe:AdProbe.loaded true", ""},
        {"ad banner fill 0\ncall @/Probe:AdProbe.Load\nstep 0.6\nexpect field @/Probe:AdProbe.loaded false\n"
         "expect field @/Probe:AdProbe.failedToLoad true",
         ""},
        // The fill is decided when a load completes, so it reaches one already under way.
        {"call @/Probe:AdProbe.Load\nad banner fill 0\nstep 0.6\nexpect field @/Probe:AdProbe.failedToLoad true", ""},
        {"ad banner latency 2\ncall @/Probe:AdProbe.Load\nstep 1.9\nexpect field @/Probe:AdProbe.loaded false\n"
         "step 0.2\nexpect field @/Probe:AdProbe.loaded true",
         ""},
        {"ad banner cover 1\ncall @/Probe:AdProbe.Load\nstep 0.6\ncall @/Probe:AdProbe.Show\nframes 1\n"
         "expect cover rewarded\nstep 1\nexpect cover none\nexpect field @/Probe:AdProbe.rewarded true",
         ""},
        // Closed by the player before its end: closed, and no reward.
        {"call @/Probe:AdProbe.Load\nstep 0.6\ncall @/Probe:AdProbe.Show\nstep 2\nad close\nframes 1\n"
         "expect cover none\nexpect field @/Probe:AdProbe.closed true\nexpect field @/Probe:AdProbe.rewarded false",
         ""},
        {"ad close", "no advert covers the game"},
        {"call @/Probe:AdProbe.Load\nstep 0.6\nexpect cover rewarded", "expected rewarded, found none"},
        {"call @/Probe:AdProbe.LoadVideo\nstep 0.6\ncall @/Probe:AdProbe.ShowVideo\nexpect cover video\n"
         "ad close\nexpect cover none",
         ""},
        {"ad video fill 0\ncall @/Probe:AdProbe.LoadVideo\nstep 0.6\ncall @/Probe:AdProbe.ShowVideo\nexpect cover none", ""},
        {"ad video latency 3\ncall @/Probe:AdProbe.LoadVideo\nstep 2\ncall @/Probe:AdProbe.ShowVideo\nexpect cover none", ""},
        {"ad video cover 0.5\ncall @/Probe:AdProbe.LoadVideo\nstep 0.6\ncall @/Probe:AdProbe.ShowVideo\n"
         "expect cover video\nstep 0.6\nexpect cover none",
         ""},
        // The banner network's settings are its own.
        {"ad video fill 0\ncall @/Probe:AdProbe.Load\nstep 0.6\nexpect field @/Probe:AdProbe.loaded true", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        platform::GameObject& probe = engine.createObject("Probe");
        probe.addComponent<AdProbe>();
        expectOutcome(run(c.script), c);
        // The next case starts with nothing covering the game and a new probe.
        BannerNetwork::current().closeCover();
        VideoNetwork::current().closeCover();
        engine.destroy(probe);
        engine.runFrames(1);
    }
}

TEST_F(AdCommandsTest, SettingsLastForTheRunOnly) {
    engine.createObject("Probe").addComponent<AdProbe>();
    const auto outcome = run("ad banner fill 0.25\nad banner latency 3\nad banner cover 2\nad video fill 0.5\n");
    EXPECT_TRUE(outcome.result.ok()) << outcome.output;
    const auto banner = BannerNetwork::current().settings();
    EXPECT_EQ(banner.fillRate, before_.fillRate);
    EXPECT_EQ(banner.loadSeconds, before_.loadSeconds);
    EXPECT_EQ(banner.showSeconds, before_.showSeconds);
    EXPECT_EQ(VideoNetwork::current().settings().fillRate, videoBefore_.fillRate);
}

TEST_F(AdCommandsTest, MalformedAdLinesAreRefused) {
    const ScriptCase cases[] = {
        {"ad banner fill 1.5", "bad number '1.5' for fill (a share of loads, from 0 to 1)"},
        {"ad banner fill -0.1", "bad number '-0.1' for fill"},
        {"ad video latency -2", "bad number '-2' for latency (it cannot be negative)"},
        {"ad banner cover soon", "bad number 'soon' for cover"},
        {"ad banner speed 2", "expected fill, latency or cover, found 'speed'"},
        {"ad banner fill", "missing setting and value"},
        {"ad close now", "unexpected 'now'"},
        {"ad rewarded fill 0", "ad needs one of: banner, video, close"},
        {"expect cover banner", "expected interstitial, rewarded, video or none, found 'banner'"},
        {"expect cover", "missing interstitial, rewarded, video or none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        app_testing::expectRefused(run(c.script), c);
    }
}

}  // namespace
