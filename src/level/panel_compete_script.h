#pragma once
// PanelCompeteScript: the reward choice on the level-complete panel — take 200 cash, or
// watch a rewarded advert for 400. Either choice shows the amount, starts the cash burst
// that pays it and moves on to the next level three seconds later.

#include "ads/reward_receivers.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/runtime/routine.h"
#include "platform/ui/text.h"

namespace game {

class CashCollectionControll;

class PanelCompeteScript : public platform::Component, public DoubledLevelReward {
public:
    static inline platform::Ref<PanelCompeteScript> Instance;

    int sum = 0;
    // Showing it starts the burst.
    platform::Ref<platform::GameObject> CashBundle;
    platform::Ref<game::CashCollectionControll> CashCollectionControll;
    platform::Ref<platform::ui::Text> textCash;
    platform::Ref<platform::GameObject> nextPanel;
    // The choice: the doubling offer and the plain button.
    platform::Ref<platform::GameObject> reward2Xpanel;
    // Shown after the choice while the next level loads.
    platform::Ref<platform::GameObject> catUnlockPpanel;

    static constexpr int kPlainReward = 200;
    static constexpr int kDoubledReward = 400;

    void start() override;

    void X2_BtnCashReward();
    void AdManagerReturn2Cash() override;
    void NoBtnCashReward();
    void RewardCashh(bool IsReward);
    platform::Routine DelayForMenuBtns(float a);
};

}  // namespace game
