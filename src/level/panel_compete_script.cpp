/*
 * Turns the player's choice on the level-complete panel into a payout and a timed move to the next
 * level. The plain button pays at once through RewardCashh; the doubling button only asks for an
 * advert, and payment waits until the advert manager calls AdManagerReturn2Cash through the
 * published Instance. Both ways then start DelayForMenuBtns, which ends in GameManager::Next.
 */
#include "level/panel_compete_script.h"

#include "ads/ads_manager.h"
#include "core/instance_step.h"
#include "core/scene_references.h"
#include "level/cash_collection_controll.h"
#include "level/game_manager.h"
#include "platform/log/log.h"

#include <fmt/format.h>

#include <string>

namespace game {
namespace {

constexpr const char* kOwner = "PanelCompeteScript";

}  // namespace

// The advert manager (ads) pays a doubled reward into this Instance.
[[maybe_unused]] const bool rewardPublished = DoubledLevelReward::panel.publish(PanelCompeteScript::Instance);

void PanelCompeteScript::start() {
    Instance = this;
    onInstance(AdsManager::Instance, "AdsManager", "ShowLargeBanner(true)",
               [](AdsManager& ads) { ads.ShowLargeBanner(true); });
    onInstance(AdsManager::Instance, "AdsManager", "ShowBanner(false)",
               [](AdsManager& ads) { ads.ShowBanner(false); });
    onInstance(GameManager::Instance, "GameManager", "BtnVibration()", [](GameManager& game) { game.BtnVibration(); });
}

// Pays nothing itself: if the advert gives no reward, the choice stays open and the plain button
// still works.
void PanelCompeteScript::X2_BtnCashReward() {
    onInstance(AdsManager::Instance, "AdsManager", "ShowRewardedAd(\"Coin2X\")",
               [](AdsManager& ads) { ads.ShowRewardedAd("Coin2X"); });
}

void PanelCompeteScript::AdManagerReturn2Cash() {
    // The scene hides the choice when the plain button is pressed; the advert's reward
    // arrives later, so the choice is closed here, or the plain button could pay again.
    setShown(reward2Xpanel, false, kOwner, "reward2Xpanel");
    RewardCashh(true);
    startRoutine(DelayForMenuBtns(3));
}

void PanelCompeteScript::NoBtnCashReward() {
    RewardCashh(false);
    startRoutine(DelayForMenuBtns(3));
}

// The amount goes into the burst before CashBundle is shown, because showing it starts the burst.
// With the burst unset, the label still shows 200 or 400 but nothing is paid.
void PanelCompeteScript::RewardCashh(bool IsReward) {
    const int amount = IsReward ? kDoubledReward : kPlainReward;
    if (CashCollectionControll) {
        CashCollectionControll->totalCash = static_cast<float>(amount);
    } else {
        reportUnset(kOwner, "CashCollectionControll", fmt::format("{} is not paid", amount));
    }
    setText(textCash, std::to_string(amount), kOwner, "textCash");
    setShown(CashBundle, true, kOwner, "CashBundle");
}

// Hiding the choice here serves the plain path; after an advert it is already hidden.
platform::Routine PanelCompeteScript::DelayForMenuBtns(float a) {
    co_await wait(a);
    setShown(reward2Xpanel, false, kOwner, "reward2Xpanel");
    setShown(catUnlockPpanel, true, kOwner, "catUnlockPpanel");
    onInstance(GameManager::Instance, "GameManager", "Next()", [](GameManager& game) { game.Next(); });
}

}  // namespace game
