#include "ads/reward_payout.h"

#include "platform/log/log.h"

namespace game {

// The level-complete panel and the shop are not in the game yet; their Instance is
// always absent until they are.
void payDoubledLevelReward() {
    platform::log::warning("PanelCompeteScript.Instance is absent: AdManagerReturn2Cash() is skipped");
}

void payCharacterUnlock() { platform::log::warning("Shop.Instance is absent: RewardCatAfterAd() is skipped"); }

}  // namespace game
