// Rewards earned through rewarded adverts land where they were offered, on the main loop
// the frame after the advert pays: the level-complete panel shows 400 and starts the
// burst with that amount; the shop unlocks and selects the item on show.

#include "ads_fixture.h"

#include "core/util.h"
#include "level/cash_collection_controll.h"
#include "level/panel_compete_script.h"
#include "platform/log/log.h"
#include "platform/ui/text.h"
#include "shop/shop.h"

#include <gtest/gtest.h>

namespace {

using testing_support::AdsTest;

// Adds a hand-built level-complete panel to the advert scene, so that payouts reach real
// components instead of the branch for an absent one.
class RewardPayoutTest : public AdsTest {
protected:
    game::PanelCompeteScript& openPanel() {
        auto& panel = engine.createObject("LevelCompletePanel");
        auto& choice = engine.createObject("Choice", &panel);
        auto& amount = engine.createObject("Amount", &panel);
        auto& counter = engine.createObject("CashIcon", &panel);
        auto& bundle = engine.createObject("Bundle", &panel);
        // The bundle starts hidden, so finding it active later proves that the payout opened it.
        bundle.setActive(false);
        auto& burst = engine.createObject("Burst", &bundle);
        for (int i = 0; i < 4; ++i) engine.createObject("Image" + std::to_string(i), &burst);
        auto& controll = burst.addComponent<game::CashCollectionControll>();
        controll.StartingPosition = &panel;
        controll.TargetPosition = &counter;
        auto& script = panel.addComponent<game::PanelCompeteScript>();
        script.textCash = &amount.addComponent<platform::ui::Text>();
        script.textCash->setText("100");
        script.CashBundle = &bundle;
        script.CashCollectionControll = &controll;
        script.reward2Xpanel = &choice;
        // One frame lets the new components start before a test presses a button.
        engine.tick();
        return script;
    }
};

// The panel begins at 100 and must reach 400 in the frame after the advert closes, not in the
// closing frame itself. The burst's totalCash has to carry the same 400.
TEST_F(RewardPayoutTest, TheDoubledRewardPaysFourHundredThroughThePanel) {
    game::AdsManager& ads = loadAds();
    engine.advance(0.6);
    game::PanelCompeteScript& panel = openPanel();
    panel.X2_BtnCashReward();
    EXPECT_EQ(ads.reward, "Coin2X");
    while (!platform::Log::contains("HandleRewardedAdClosed event received")) engine.tick();
    EXPECT_EQ(panel.textCash->text(), "100") << "paid on the network's thread";
    engine.tick();
    EXPECT_EQ(panel.textCash->text(), "400");
    EXPECT_TRUE(panel.CashBundle->activeSelf());
    EXPECT_FALSE(panel.reward2Xpanel->activeSelf());
    EXPECT_FALSE(platform::Log::contains("PanelCompeteScript.Instance is absent"));
    EXPECT_FLOAT_EQ(panel.CashCollectionControll->totalCash, 400.0f);
}

TEST_F(RewardPayoutTest, AnAdvertClosedEarlyLeavesTheChoiceOpen) {
    loadAds();
    engine.advance(0.6);
    game::PanelCompeteScript& panel = openPanel();
    panel.X2_BtnCashReward();
    // The advert runs for two seconds, so closing it after half a second comes before the reward
    // is earned.
    engine.advance(0.5);
    banners().closeCover();
    // The extra second gives a late payout time to appear; the amount must still be 100 and the
    // choice still open.
    engine.advance(1);
    EXPECT_EQ(panel.textCash->text(), "100");
    EXPECT_TRUE(panel.reward2Xpanel->activeSelf());
    EXPECT_FALSE(platform::Log::contains(" give 100 coins to player"));
}

TEST_F(RewardPayoutTest, AnUnlockRewardUnlocksAndSelectsTheShopsItem) {
    loadAds();
    engine.advance(0.6);
    auto& shop = engine.createObject("Shop").addComponent<game::Shop>();
    engine.tick();
    // The shop shows its third character.
    shop.index = 2;
    // These two values form the store keys checked below: product type 0 gives "SelectedModel0",
    // and type 0 with item 2 gives "IsBuyedProduct02".
    game::Util::productType = 0;
    game::Util::itemNumber = 2;
    shop.ShowAdsForUnlockCAT();
    while (!platform::Log::contains("HandleRewardedAdClosed event received")) engine.tick();
    // The fallback of -1 stands for a missing key, so nothing may have been stored while the
    // advert was closing. After one more tick the key holds item 2.
    EXPECT_EQ(store->getInt("SelectedModel0", -1), -1) << "paid on the network's thread";
    engine.tick();
    EXPECT_EQ(store->getInt("SelectedModel0", -1), 2);
    // The fallback "?" keeps a missing key apart from a stored "false".
    EXPECT_EQ(store->getString("IsBuyedProduct02", "?"), "true");
    EXPECT_FALSE(platform::Log::contains("Shop.Instance is absent"));
}

}  // namespace
