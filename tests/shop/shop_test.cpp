// The character shop: the carousel's states on a fresh installation, stepping with wrap,
// buying with cash, unlocking by advert and by the unlock panel, selecting, the effect
// timers, the turntable that turns along, and the shop model shown again.

#include "frontend/menu_fixture.h"

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/turntable/turntable.h"
#include "platform/ui/image.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing_support::MenuSetup;

// Drives the shop of type 0 through its public calls and reads the result from the widgets, the
// store, the journal and the log. The five flags of state() are compared as a whole with one of
// the constants below.
class ShopTest : public testing_support::MenuTest {
protected:
    // The menu has to be loaded before shop() can be used. Balances and stored keys set before
    // this call are what the shop opens with.
    void openShop(const MenuSetup& setup = {}) {
        loadMenu(setup);
        shop().OpenShop();
    }
    bool widget(const std::string& name) const { return shown(shopPath(0, name)); }
    std::string label(const std::string& name) const { return text(shopPath(0, name)); }
    // What the carousel shows of the item's state: buy, lock, price, select, selected.
    std::vector<bool> state() const {
        // The order here is the order of the flags in kLocked, kSelected and kOwned; changing one
        // means changing the others.
        return {widget("Buy"), widget("Lock"), widget("PriceHolder"), widget("Select"), widget("Selected")};
    }
    // Keeps the order of playing and strips the six characters of the prefix, so "sound Buy"
    // becomes "Buy".
    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> sounds;
        for (const auto& line : platform::Journal::lines())
            if (line.starts_with("sound ")) sounds.push_back(line.substr(6));
        return sounds;
    }
};

using State = std::vector<bool>;
const State kLocked{true, true, true, false, false};
const State kSelected{false, false, false, false, true};
const State kOwned{false, false, false, true, false};

TEST_F(ShopTest, AFreshShopShowsItemZeroSelectedAndTheRestLockedWithPrices) {
    openShop();
    EXPECT_EQ(state(), kSelected);
    EXPECT_TRUE(widget("Arrows/Next"));
    EXPECT_EQ(label("Name"), "Item 0.0");
    EXPECT_EQ(label("Details"), "About item 0");
    EXPECT_EQ(label("Position"), "1 / 5");
    EXPECT_EQ(label("Q1"), "10%");
    EXPECT_EQ(label("Q3"), "90%");
    EXPECT_FLOAT_EQ(component<platform::ui::Image>(shopPath(0, "Q2Bar")).fillAmount(), 0.40f);
    EXPECT_EQ(component<platform::ui::Image>(shopPath(0, "Picture")).sprite, "big0");
    // The carousel stands on item 0 here, so the Next() at the top of each pass brings it to the
    // item the loop is counting.
    for (int item = 1; item < 5; ++item) {
        SCOPED_TRACE(item);
        shop().Next();
        EXPECT_EQ(state(), kLocked);
        EXPECT_EQ(label("PriceHolder/Price"), std::to_string(priceOf(item)) + "$");
    }
    EXPECT_TRUE(platform::Log::contains("unlock"));
}

TEST_F(ShopTest, SteppingWrapsAroundBothWays) {
    openShop();
    shop().Back();
    EXPECT_EQ(shop().index, 4);
    EXPECT_EQ(label("Name"), "Item 0.4");
    EXPECT_EQ(label("Position"), "5 / 5");
    shop().Next();
    EXPECT_EQ(shop().index, 0);
    EXPECT_EQ(state(), kSelected);
    // Starts from index 0, and the fifth step goes from 4 back to 0, so the path crosses the end
    // once and carries on.
    const int path[] = {1, 2, 3, 4, 0, 1};
    for (int expected : path) {
        shop().Next();
        EXPECT_EQ(shop().index, expected);
    }
}

// The number after the slash stays 5 with eight models, while the wrap follows the models: two
// steps forward give index 2 and "3 / 5", and three steps back from there pass 0 and land on 7,
// shown as "8 / 5".
TEST_F(ShopTest, ThePositionLabelAlwaysCountsFive) {
    openShop({.models = 8, .products = 8});
    shop().Next();
    shop().Next();
    EXPECT_EQ(label("Position"), "3 / 5");
    shop().Back();
    shop().Back();
    shop().Back();
    EXPECT_EQ(shop().index, 7);
    EXPECT_EQ(label("Position"), "8 / 5");
}

// Item 1 costs 100, so a balance equal to the price must be enough: 100 - 100 leaves 0. The digits
// in the key are the product type and then the item, 0 and 1 here. A purchase also selects the
// item, so the Select button is never shown in between.
TEST_F(ShopTest, BuyingForExactlyTheBalanceLeavesNothingAndSelectsTheItem) {
    Util::totalCash = 100;
    openShop();
    shop().Next();
    shop().Buy();
    EXPECT_FLOAT_EQ(Util::totalCash, 0);
    EXPECT_EQ(text("Canvas/MenuPanel/Cash"), "0");
    EXPECT_EQ(state(), kSelected);
    EXPECT_EQ(store->getString("IsBuyedProduct01", "?"), "true");
    EXPECT_EQ(store->getInt("SelectedModel0", -1), 1);
    EXPECT_EQ(Util::CurrentItem, shop().product[1]);
    EXPECT_THAT(soundsPlayed(), testing::ElementsAre("CAT", "Buy"));
    EXPECT_TRUE(widget("Effect"));
    EXPECT_TRUE(widget("SelectEffect"));
    EXPECT_FALSE(widget("Arrows"));
    // The two checks bracket the three-second effect: still there at 2.9, gone at 3.1. The arrows
    // are hidden for the same time and come back with its end.
    engine.advance(2.9);
    EXPECT_TRUE(widget("Effect"));
    engine.advance(0.2);
    EXPECT_FALSE(widget("Effect"));
    EXPECT_FALSE(widget("SelectEffect"));
    EXPECT_TRUE(widget("Arrows"));

    shop().Back();
    EXPECT_EQ(state(), kOwned) << "item 0 is owned but no longer selected";
    shop().Next();
    EXPECT_EQ(state(), kSelected);
}

// 112.5 - 100 leaves 12.5, shown with its fraction, whereas a whole balance such as the 0 above is
// shown without a decimal point.
TEST_F(ShopTest, ABalanceWithAFractionIsShownWithIt) {
    Util::totalCash = 112.5f;
    openShop();
    shop().Next();
    shop().Buy();
    EXPECT_EQ(text("Canvas/MenuPanel/Cash"), "12.5");
}

TEST_F(ShopTest, TheFreshBalanceOfTwentyOnlyShowsTheNoticeAgainstAPriceOfAHundred) {
    openShop();
    shop().Next();
    shop().Buy();
    EXPECT_TRUE(widget("LackOfMoney"));
    EXPECT_FLOAT_EQ(Util::totalCash, 20);
    EXPECT_EQ(state(), kLocked);
    // The fallbacks "absent" and -1 come back only if nothing was written, so a refused purchase
    // must leave both keys out of the store altogether.
    EXPECT_EQ(store->getString("IsBuyedProduct01", "absent"), "absent");
    EXPECT_EQ(store->getInt("SelectedModel0", -1), -1);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(Util::CurrentItem, shop().product[1]) << "the item tried is remembered all the same";
}

TEST_F(ShopTest, AnAdvertUnlocksAndSelectsTheShownItemForNothing) {
    openShop();
    shop().Next();
    shop().Next();
    // The notice is shown by hand so that its hiding by the reward can be seen. With no AdsManager
    // in the scene the advert request only logs, and the test calls the reward itself.
    object("Canvas/ShopPanel/CashNotEnough")->setActive(true);
    shop().ShowAdsForUnlockCAT();
    EXPECT_TRUE(platform::Log::contains("AdsManager.Instance is absent: ShowRewardedAd(\"Unlock\") is skipped"));
    shop().RewardCatAfterAd();
    EXPECT_FLOAT_EQ(Util::totalCash, 20);
    EXPECT_EQ(state(), kSelected);
    EXPECT_EQ(store->getString("IsBuyedProduct02", "?"), "true");
    EXPECT_EQ(store->getInt("SelectedModel0", -1), 2);
    EXPECT_FALSE(object("Canvas/ShopPanel/CashNotEnough")->activeSelf());
    // The sounds come in the opposite order to a purchase with cash, which plays CAT first and Buy
    // second.
    EXPECT_THAT(soundsPlayed(), testing::ElementsAre("Buy", "CAT"));
    shop().NoRewardCatAfterAd();
    EXPECT_TRUE(object("Canvas/ShopPanel/WatchFullAd")->activeSelf());
}

TEST_F(ShopTest, SelectingAnOwnedItemStoresTheSelection) {
    store->setString("IsBuyedProduct03", "true");
    openShop();
    // Two steps back from 0 wrap to 4 and then reach 3, the item marked as bought before the shop
    // opened.
    shop().Back();
    shop().Back();
    EXPECT_EQ(state(), kOwned);
    shop().Select();
    EXPECT_EQ(state(), kSelected);
    EXPECT_EQ(store->getInt("SelectedModel0", -1), 3);
    EXPECT_TRUE(widget("SelectEffect"));
    engine.advance(3.1);
    EXPECT_FALSE(widget("SelectEffect"));
    // Opening the shop goes back to item 0 whatever is selected. The selection stays at 3, so item
    // 0 is owned but not worn.
    shop().OpenShop();
    EXPECT_EQ(state(), kOwned) << "item 0 shows as selectable again";
}

// Five models share the full turn, 360 / 5 = 72 degrees a step: two steps aim at 144 and one back
// at 72. The target changes at once and the angle follows over time, so after 0.1 seconds it lies
// strictly between 0 and 144.
TEST_F(ShopTest, TheTurntableTurnsAlongWithTheCarousel) {
    openShop();
    auto& stand = component<platform::Turntable>("Stand0");
    shop().Next();
    shop().Next();
    EXPECT_FLOAT_EQ(stand.targetAngle, 144);
    engine.advance(0.1);
    EXPECT_GT(stand.angle, 0);
    EXPECT_LT(stand.angle, 144);
    shop().Back();
    EXPECT_FLOAT_EQ(stand.targetAngle, 72);
    engine.advance(3);
    EXPECT_FLOAT_EQ(stand.angle, 72);
    shop().OpenShop();
    EXPECT_FLOAT_EQ(stand.targetAngle, 0);
}

// The model is hidden within the call and shown by the next tick, so the two checks must stand on
// either side of it. Model0 stays visible though item 1 is current: the models on the stand are
// not hidden by stepping.
TEST_F(ShopTest, TheShownModelIsHiddenAndShownAgainOnTheNextFrame) {
    openShop();
    shop().Next();
    shop().HorseActiveDeactive();
    EXPECT_FALSE(shown("Stand0/Model1"));
    engine.tick();
    EXPECT_TRUE(shown("Stand0/Model1"));
    EXPECT_TRUE(shown("Stand0/Model0"));
}

TEST_F(ShopTest, AShopWithoutModelsCannotStep) {
    openShop({.models = 0});
    shop().Next();
    shop().Back();
    EXPECT_EQ(shop().index, 0);
    EXPECT_TRUE(platform::Log::contains("Shop: no item models under parentObject; Next() does nothing"));
    EXPECT_TRUE(platform::Log::contains("Shop: no item models under parentObject; Back() does nothing"));
    shop().HorseActiveDeactive();
    EXPECT_TRUE(platform::Log::contains("Shop: there is no model 0 to show again"));
}

// Stepping wraps by the number of models, so Back() from 0 lands on 5, for which there is no
// product. Showing and buying must each log that and leave the state alone.
TEST_F(ShopTest, MoreModelsThanProductsIsAnErrorNotACrash) {
    openShop({.models = 6, .products = 5});
    shop().Back();
    EXPECT_EQ(shop().index, 5);
    EXPECT_TRUE(platform::Log::contains("Shop: there is no item 5 to show"));
    // With plenty of cash the purchase cannot fail for lack of money, so an unchanged 5000 shows
    // that the missing item stopped it.
    Util::totalCash = 5000;
    shop().Buy();
    EXPECT_TRUE(platform::Log::contains("Shop: there is no item 5 to buy"));
    EXPECT_FLOAT_EQ(Util::totalCash, 5000);
}

TEST_F(ShopTest, AButtonTheSceneLeftUnsetIsNamedAndTheRestOfTheSelectionGoesOn) {
    openShop();
    shop().Next();
    shop().Select();
    // Clearing the log makes sure that the messages checked below come from the steps after the
    // button was unset.
    platform::Log::clear();
    shop().selectButton = nullptr;
    // Item 0 is owned but not selected, so this would normally give kOwned. The button was hidden
    // by the earlier Select() and can no longer be shown, which leaves all five flags false. The
    // Select() that follows must still store index 0 and show the selected mark.
    shop().Back();
    EXPECT_EQ(state(), (State{false, false, false, false, false})) << "the unset button stays as it was";
    EXPECT_TRUE(platform::Log::contains("Shop: selectButton is not set; it cannot be shown"));
    shop().Select();
    EXPECT_EQ(state(), kSelected);
    EXPECT_EQ(store->getInt("SelectedModel0", -1), 0);
    EXPECT_TRUE(platform::Log::contains("Shop: selectButton is not set; it cannot be hidden"));
}

// The only shop loaded has type 1, so its free first item is stored under type 1, item 0, as "10".
// The key "00" has to stay absent: a shop grants nothing for a type other than its own.
TEST_F(ShopTest, InitialisingNumbersTheItemsAndOwnsItemZeroOfItsType) {
    loadMenu({.shops = {1}});
    auto& weapons = shop();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(weapons.product[i]->itemNumber, i);
    EXPECT_EQ(store->getString("IsBuyedProduct10", "?"), "true");
    EXPECT_EQ(store->getString("IsBuyedProduct00", "absent"), "absent");
    EXPECT_EQ(Shop::Instance.get(), &weapons);
}

}  // namespace
}  // namespace game
