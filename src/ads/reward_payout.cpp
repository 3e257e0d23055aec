/*
 * Hands each earned reward to whichever receiver is published at that moment, through onInstance;
 * a reward that finds no receiver is not kept for later.
 */
#include "ads/reward_payout.h"

#include "ads/reward_receivers.h"
#include "core/instance_step.h"

namespace game {

void payDoubledLevelReward() {
    onInstance(DoubledLevelReward::panel, "PanelCompeteScript", "AdManagerReturn2Cash()",
               [](DoubledLevelReward& panel) { panel.AdManagerReturn2Cash(); });
}

void payCharacterUnlock() {
    onInstance(CharacterUnlockReward::shop, "Shop", "RewardCatAfterAd()",
               [](CharacterUnlockReward& shop) { shop.RewardCatAfterAd(); });
}

}  // namespace game
