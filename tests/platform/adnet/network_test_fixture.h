#pragma once
// An engine with both simulated advert networks set to known, quick settings: loads take
// half a second and fill, full-screen adverts cover the game for two seconds.

#include "platform/adnet/banner_network.h"
#include "platform/adnet/video_network.h"
#include "support/engine_fixture.h"

namespace testing_support {

inline platform::adnet::NetworkSettings quickNetwork() {
    platform::adnet::NetworkSettings s;
    s.loadSeconds = 0.5;
    s.fillRate = 1.0;
    s.showSeconds = 2.0;
    s.rewardType = "coins";
    s.rewardAmount = 10;
    return s;
}

class AdNetworkTest : public EngineTest {
protected:
    AdNetworkTest() {
        banners().setSettings(quickNetwork());
        banners().setRequestConfiguration({});
        banners().setPauseOnBackground(false);
        videos().setSettings(quickNetwork());
    }
    ~AdNetworkTest() override {
        banners().setSettings({});
        videos().setSettings({});
    }

    static platform::adnet::BannerNetwork& banners() { return platform::adnet::BannerNetwork::current(); }
    static platform::adnet::VideoNetwork& videos() { return platform::adnet::VideoNetwork::current(); }
};

}  // namespace testing_support
