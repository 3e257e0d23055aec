#pragma once
// RewardedAd: a full-screen advert that pays a reward when it is watched to its end. The
// user-earned-reward event comes before closed; an advert closed early raises only closed.

#include "platform/adnet/ad_unit.h"

#include <memory>
#include <string>

namespace platform::adnet {

class RewardedAd : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> create(std::string unitId);

    AdEvent<Reward> onUserEarnedReward;

private:
    explicit RewardedAd(std::string unitId) : FullScreenAd(UnitKind::Rewarded, std::move(unitId)) {}
};

}  // namespace platform::adnet
