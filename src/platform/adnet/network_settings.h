#pragma once
// How a simulated ad network behaves: how long a load takes and how often it fills, how
// long a full-screen advert covers the game, and the reward a rewarded advert pays. Times
// are in unscaled seconds: adverts run on the phone's clock, not the game's, so a paused
// game does not hold them up.

#include <string>

namespace platform::adnet {

struct NetworkSettings {
    double loadSeconds = 0.5;
    // The share of loads that fill, spread evenly: 1 fills every load, 0 none, 0.5 every
    // second one.
    double fillRate = 1.0;
    double showSeconds = 5.0;
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
};

// Which load of a network fills: the n-th load (from 0) fills when the even spread of the
// rate reaches a new whole number there.
bool loadFills(double fillRate, unsigned long long loadNumber);

}  // namespace platform::adnet
