#include "ads/reward_payout.h"

#include "level/instance_step.h"
#include "level/panel_compete_script.h"
#include "shop/shop.h"

namespace game {

void payDoubledLevelReward() {
    onInstance(PanelCompeteScript::Instance, "PanelCompeteScript", "AdManagerReturn2Cash()",
               [](PanelCompeteScript& panel) { panel.AdManagerReturn2Cash(); });
}

void payCharacterUnlock() {
    onInstance(Shop::Instance, "Shop", "RewardCatAfterAd()", [](Shop& shop) { shop.RewardCatAfterAd(); });
}

}  // namespace game
