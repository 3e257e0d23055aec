#include "ads/reward_payout.h"

#include "level/instance_step.h"
#include "level/panel_compete_script.h"
#include "platform/log/log.h"

namespace game {

void payDoubledLevelReward() {
    onInstance(PanelCompeteScript::Instance, "PanelCompeteScript", "AdManagerReturn2Cash()",
               [](PanelCompeteScript& panel) { panel.AdManagerReturn2Cash(); });
}

// The shop is wired in with the menu scene; until then its Instance is always absent.
void payCharacterUnlock() { platform::log::warning("Shop.Instance is absent: RewardCatAfterAd() is skipped"); }

}  // namespace game
