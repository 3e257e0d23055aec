#pragma once
// InterstitialAd: a full-screen advert shown between two moments of play.

#include "platform/adnet/ad_unit.h"

#include <memory>
#include <string>

namespace platform::adnet {

class InterstitialAd : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> create(std::string unitId);

private:
    explicit InterstitialAd(std::string unitId) : FullScreenAd(UnitKind::Interstitial, std::move(unitId)) {}
};

}  // namespace platform::adnet
