#pragma once
// A scene with the advert manager on a store in memory, both advert networks on quick
// settings (loads take half a second, full-screen adverts two), and an analytics client
// of its own for the test.

#include "ads/ads_manager.h"
#include "ads/gamem_analytics_controller.h"
#include "ads/register_components.h"
#include "platform/adnet/banner_network.h"
#include "platform/adnet/video_network.h"
#include "platform/analytics/analytics_client.h"
#include "platform/store/store.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace testing_support {

inline platform::adnet::NetworkSettings quickAds(double loadSeconds = 0.5) {
    platform::adnet::NetworkSettings s;
    s.loadSeconds = loadSeconds;
    s.showSeconds = 2.0;
    s.rewardType = "coins";
    s.rewardAmount = 10;
    return s;
}

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        store = platform::Store::open(":memory:");
        platform::Store::setCurrent(store.get());
        platform::AnalyticsClient::install(std::make_unique<platform::AnalyticsClient>(platform::AnalyticsSettings{}));
        banners().setSettings(quickAds());
        banners().setRequestConfiguration({});
        banners().setPauseOnBackground(false);
        videos().setSettings(quickAds());
        game::ads::registerComponents(engine.registry());
    }
    ~AdsTest() override {
        platform::Store::setCurrent(nullptr);
        platform::AnalyticsClient::install(nullptr);
        banners().setSettings({});
        videos().setSettings({});
    }

    // Loads a scene holding the advert manager with these extra fields; the frame after
    // the load (its start-up) has run.
    game::AdsManager& loadAds(const std::string& fields = "", const std::string& sceneName = "ads") {
        writeContent("scenes/" + sceneName + ".json",
                     fmt::format(R"({{"objects": [{{"name": "AdsManager", "components": [
                         {{"type": "AdsManager", "fields": {{"IsAndroidPlateforme": true{}}}}},
                         {{"type": "GamemAnalyticsController"}}]}}]}})",
                                 fields.empty() ? "" : ", " + fields));
        engine.scenes().loadSceneNow("scenes/" + sceneName + ".json");
        engine.tick();
        return *game::AdsManager::Instance;
    }

    static platform::adnet::BannerNetwork& banners() { return platform::adnet::BannerNetwork::current(); }
    static platform::adnet::VideoNetwork& videos() { return platform::adnet::VideoNetwork::current(); }

    std::unique_ptr<platform::Store> store;
};

}  // namespace testing_support
