#pragma once
// Scenario commands that set how the simulated advert networks behave, so a script can
// drive every branch of the advert flows: loads that never fill or fill late, adverts that
// cover the game for long or short, and a full-screen advert the player closes early.
//
//   ad banner fill 0          no load of the banner network fills from now on
//   ad video latency 4        the video network's loads take 4 s
//   ad banner cover 2         a full-screen advert closes by itself after 2 s
//   ad close                  the player closes the advert covering the game
//   expect cover rewarded     what covers the game: interstitial, rewarded, video or none

#include "app/scenario/commands.h"

#include "platform/adnet/network_settings.h"

namespace app {

StepAction parseAdBanner(std::span<const Token> args);  // ad banner fill|latency|cover X
StepAction parseAdVideo(std::span<const Token> args);   // ad video fill|latency|cover X
StepAction parseAdClose(std::span<const Token> args);   // ad close
StepAction parseExpectCover(std::span<const Token> args);  // expect cover interstitial|rewarded|video|none

// The networks' settings last for the run: they are put back as they were when it ends.
class ScenarioAdNetworks {
public:
    ScenarioAdNetworks();
    ~ScenarioAdNetworks();
    ScenarioAdNetworks(const ScenarioAdNetworks&) = delete;
    ScenarioAdNetworks& operator=(const ScenarioAdNetworks&) = delete;

private:
    platform::adnet::NetworkSettings banner_;
    platform::adnet::NetworkSettings video_;
};

}  // namespace app
