/*
 * Binds the shop's data records and components to the names by which content refers to them. The
 * single public function passes one registry through four helpers, grouped as records, the
 * carousel, model customisation and the economy. Each entry pairs a string with a member pointer,
 * so renaming a C++ member leaves content valid, while changing a string breaks content that uses
 * it.
 */
#include "shop/register_components.h"

#include "level/cash_collection_controll.h"
#include "platform/content/registry.h"
#include "platform/services/date_time_codec.h"
#include "platform/turntable/turntable.h"
#include "shop/mat_changer.h"
#include "shop/mat_changer_horse.h"
#include "shop/menu_item_set.h"
#include "shop/offline_reward.h"
#include "shop/products.h"
#include "shop/saddle_changer_menu.h"
#include "shop/shop.h"
#include "shop/shop_items.h"
#include "shop/shop_menu.h"

namespace game::shop {
namespace {

// Records are plain data without ops. Products are the entries of the product lists in Shop and
// MatChanger, and MenuItem is the type of MenuItemSet's single field.
void registerRecords(platform::Registry& registry) {
    // A value given for itemNumber does not last for a product in a shop's list, since
    // Shop::Initilize overwrites it with the list position.
    registry.record<Products>("Products")
        .field("itemNumber", &Products::itemNumber)
        .field("productType", &Products::productType)
        .field("name", &Products::name)
        .field("price", &Products::price)
        .field("imageItem", &Products::imageItem)
        .field("charImage", &Products::charImage)
        .field("animalDetail", &Products::animalDetail)
        .field("quality1", &Products::quality1)
        .field("quality2", &Products::quality2)
        .field("quality3", &Products::quality3);
    // The order of item matters: position i is the object shown when the selected index is i.
    registry.record<MenuItem>("MenuItem")
        .field("productType", &MenuItem::productType)
        .field("item", &MenuItem::item);
}

// Binds the carousel's widgets, its settings and the actions that content can call. The wake and
// start overrides, the effect timers and the private helpers stay out, as they run from the
// component's own code or lifecycle.
void registerShop(platform::Registry& registry) {
    // productType decides which stored selection and ownership a shop works on, so two shops with
    // the same value share them. A value given for index is lost, because start resets it to 0.
    registry.component<Shop>("Shop")
        .field("productType", &Shop::productType)
        .field("imgQualityBar1", &Shop::imgQualityBar1)
        .field("imgQualityBar2", &Shop::imgQualityBar2)
        .field("imgQualityBar3", &Shop::imgQualityBar3)
        .field("textQuality1", &Shop::textQuality1)
        .field("textQuality2", &Shop::textQuality2)
        .field("textQuality3", &Shop::textQuality3)
        .field("playerImage", &Shop::playerImage)
        .field("playerNumber", &Shop::playerNumber)
        .field("textPrice", &Shop::textPrice)
        .field("textName", &Shop::textName)
        .field("animalDetails", &Shop::animalDetails)
        .field("selectButton", &Shop::selectButton)
        .field("selectedButton", &Shop::selectedButton)
        .field("buyButton", &Shop::buyButton)
        .field("arrowPrevious", &Shop::arrowPrevious)
        .field("arrowNext", &Shop::arrowNext)
        .field("ShopNumber", &Shop::ShopNumber)
        .field("lockObject", &Shop::lockObject)
        .field("lackofMoney", &Shop::lackofMoney)
        .field("parentObject", &Shop::parentObject)
        .field("Effect", &Shop::Effect)
        .field("sellectEffect", &Shop::sellectEffect)
        .field("arrows", &Shop::arrows)
        .field("product", &Shop::product)
        .field("index", &Shop::index)
        .op("Initilize", &Shop::Initilize)
        .op("OpenShop", &Shop::OpenShop)
        .op("Next", &Shop::Next)
        .op("Back", &Shop::Back)
        .op("Buy", &Shop::Buy)
        .op("ShowAdsForUnlockCAT", &Shop::ShowAdsForUnlockCAT)
        .op("RewardCatAfterAd", &Shop::RewardCatAfterAd)
        .op("NoRewardCatAfterAd", &Shop::NoRewardCatAfterAd)
        .op("Select", &Shop::Select)
        .op("RewardProduct", &Shop::RewardProduct)
        .op("HorseActiveDeactive", &Shop::HorseActiveDeactive);
}

// These components only read the stored choice and show it on models. Their SetMat, setItem,
// SetSaddle and SetReins ops let content refresh a model after the choice changes, without waiting
// for another start or activation.
void registerCustomisation(platform::Registry& registry) {
    // The strings repeat the members' spelling exactly, "matirials" included; correcting one here
    // alone would orphan content that uses it.
    registry.component<MatChanger>("MatChanger")
        .field("matirials", &MatChanger::matirials)
        .field("wolfName", &MatChanger::wolfName)
        .field("products", &MatChanger::products)
        .op("SetMat", &MatChanger::SetMat);
    // The three lists are indexed together, so content has to keep them in the same item order.
    registry.component<MatChangerHorse>("MatChangerHorse")
        .field("bodyMatirials", &MatChangerHorse::bodyMatirials)
        .field("hairsMaririals", &MatChangerHorse::hairsMaririals)
        .field("tailsMaririals", &MatChangerHorse::tailsMaririals)
        .op("SetMat", &MatChangerHorse::SetMat);
    registry.component<MenuItemSet>("MenuItemSet")
        .field("menuItem", &MenuItemSet::menuItem)
        .op("setItem", &MenuItemSet::setItem);
    // SaddleNo and ReinsNo are static stored properties rather than fields, so content cannot
    // preset them per model. RaceHorse differs from the other ops here in taking an int, the look
    // to show.
    registry.component<SaddleChangerMenu>("SaddleChangerMenu")
        .field("saddleMatirials", &SaddleChangerMenu::saddleMatirials)
        .field("reinsAMatirials", &SaddleChangerMenu::reinsAMatirials)
        .field("reinsBMatirials", &SaddleChangerMenu::reinsBMatirials)
        .op("SetSaddle", &SaddleChangerMenu::SetSaddle)
        .op("SetReins", &SaddleChangerMenu::SetReins)
        .op("RaceHorse", &SaddleChangerMenu::RaceHorse);
    registry.component<ShopItems>("ShopItems")
        .op("SuddleTOLoad", &ShopItems::SuddleTOLoad)
        .op("ReinsToLoad", &ShopItems::ReinsToLoad)
        .op("ResetItems", &ShopItems::ResetItems);
}

// Binds the upgrade panel and the welcome-back reward, the two components here that deal in cash
// amounts rather than looks.
void registerEconomy(platform::Registry& registry) {
    registry.component<ShopMenu>("ShopMenu")
        .field("txtPowerPrice", &ShopMenu::txtPowerPrice)
        .field("txtPowerNmber", &ShopMenu::txtPowerNmber)
        .field("txtOfflinePrice", &ShopMenu::txtOfflinePrice)
        .field("txtOfflineNumber", &ShopMenu::txtOfflineNumber)
        .field("txtCash", &ShopMenu::txtCash)
        .field("imgPower", &ShopMenu::imgPower)
        .field("imgOffline", &ShopMenu::imgOffline)
        .field("disableColor", &ShopMenu::disableColor)
        .op("Initilize", &ShopMenu::Initilize)
        .op("UpgradePower", &ShopMenu::UpgradePower)
        .op("UpgradeOfflineReward", &ShopMenu::UpgradeOfflineReward);
    // delay can be tuned from content, but the reward amount cannot, since kReward is a
    // compile-time constant with no entry. currentDate is overwritten each time welcomeBackReward
    // runs.
    registry.component<OfflineReward>("OfflineReward")
        .field("panel", &OfflineReward::panel)
        .field("panelMenu", &OfflineReward::panelMenu)
        .field("textCash", &OfflineReward::textCash)
        .field("cashCollectionControll", &OfflineReward::cashCollectionControll)
        .field("delay", &OfflineReward::delay)
        .field("currentDate", &OfflineReward::currentDate)
        .op("welcomeBackReward", &OfflineReward::welcomeBackReward)
        .op("CollectOfflineReward", &OfflineReward::CollectOfflineReward)
        .op("openMenuPanel", &OfflineReward::openMenuPanel);
}

}  // namespace

void registerComponents(platform::Registry& registry) {
    // The four groups register distinct names, so a new component belongs in the group that fits
    // it and needs no further call here.
    registerRecords(registry);
    registerShop(registry);
    registerCustomisation(registry);
    registerEconomy(registry);
}

}  // namespace game::shop
