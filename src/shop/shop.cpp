/*
 * Runs a carousel over one shop's items and keeps the widgets, stored state and turntable in step.
 * Stepping changes index, points Util's product type and item number at it, reads ownership and
 * selection through that cursor, then fills in the details and turns the stand. Buying, the advert
 * reward and RewardProduct each store the shown item as selected and owned. Initilize has to run
 * before the shop opens, because it grants the first item.
 */
#include "shop/shop.h"

#include "ads/ads_manager.h"
#include "core/instance_step.h"
#include "core/scene_references.h"
#include "core/util.h"
#include "platform/log/log.h"
#include "platform/turntable/turntable.h"
#include "shop/balance_text.h"
#include "shop/shop_host.h"

#include <string>

namespace game {
namespace {

// The advert manager (ads) pays an unlock into this Instance.
[[maybe_unused]] const bool unlockPublished = CharacterUnlockReward::shop.publish(Shop::Instance);

constexpr double kEffectSeconds = 3;

void playThroughMenu(const char* name) {
    // The lambda captures the pointer, not the characters; the callers pass string literals, which
    // outlive it.
    onInstance(ShopHost::menu, "Menu", std::string("PlaySound(\"") + name + "\")",
               [name](ShopHost& menu) { menu.PlaySound(name); });
}

constexpr const char* kOwner = "Shop";

void setFill(const platform::Ref<platform::ui::Image>& image, int percent, std::string_view field) {
    // Ratings are percentages and the fill is a fraction, so 75 becomes 0.75.
    if (platform::ui::Image* i = required(image, kOwner, field, "its fill stays"))
        i->setFillAmount(static_cast<float>(percent) / 100.0f);
}

}  // namespace

void Shop::wake() { Instance = this; }

void Shop::start() {
    Initilize();
    index = 0;
}

void Shop::Initilize() {
    Util::productType = static_cast<int>(productType);
    // Null entries are skipped but keep their position, so later products still match their
    // model's child index.
    for (std::size_t i = 0; i < product.size(); ++i)
        if (product[i]) product[i]->itemNumber = static_cast<int>(i);
    index = 0;
    Util::itemNumber = 0;
    // Grants item 0. The type and item number above must be set first, since they choose which
    // item's ownership is written.
    Util::isBuyedProduct = true;
}

void Shop::OpenShop() {
    if (platform::Turntable* stand = turntable()) stand->TurnToStart();
    index = 0;
    // Item 0 is shown as owned without reading its ownership, relying on the grant in Initilize.
    pointCursor();
    setShown(arrowNext, true, kOwner, "arrowNext");
    setShown(buyButton, false, kOwner, "buyButton");
    setShown(lockObject, false, kOwner, "lockObject");
    showPriceHolder(false);
    const bool selected = Util::selectedModel == 0;
    setShown(selectButton, !selected, kOwner, "selectButton");
    setShown(selectedButton, selected, kOwner, "selectedButton");
    showDetails(0);
}

void Shop::Next() {
    // The carousel wraps on the number of models, not products: with 5 models, index 4 steps to 5
    // and then to 0.
    const int count = itemCount();
    if (count == 0) {
        platform::log::error("Shop: no item models under parentObject; Next() does nothing");
        return;
    }
    index += 1;
    if (index >= count) index = 0;
    showStateOfShownItem(true);
    showDetails(index);
    if (platform::Turntable* stand = turntable()) stand->TurnForward();
}

void Shop::Back() {
    const int count = itemCount();
    if (count == 0) {
        platform::log::error("Shop: no item models under parentObject; Back() does nothing");
        return;
    }
    // Stepping back from 0 goes through count, so with 5 models it lands on 4.
    if (index < 1) index = count;
    index -= 1;
    showStateOfShownItem(false);
    showDetails(index);
    if (platform::Turntable* stand = turntable()) stand->TurnBack();
}

void Shop::showStateOfShownItem(bool fromNext) {
    // Must come before the reads below, which would otherwise describe the previously shown item.
    pointCursor();
    if (Util::isBuyedProduct) {
        setShown(buyButton, false, kOwner, "buyButton");
        setShown(lockObject, false, kOwner, "lockObject");
        showPriceHolder(false);
        const bool selected = Util::selectedModel == index;
        setShown(selectButton, !selected, kOwner, "selectButton");
        setShown(selectedButton, selected, kOwner, "selectedButton");
    } else {
        setShown(buyButton, true, kOwner, "buyButton");
        setShown(lockObject, true, kOwner, "lockObject");
        setShown(selectButton, false, kOwner, "selectButton");
        setShown(selectedButton, false, kOwner, "selectedButton");
        showPriceHolder(true);
        if (fromNext) platform::log::info("unlock");
    }
}

void Shop::Buy() {
    pointCursor();
    if (index < 0 || index >= static_cast<int>(product.size()) || !product[index]) {
        platform::log::error("Shop: there is no item {} to buy", index);
        return;
    }
    // Set before the price check, so a refused purchase also leaves its item here.
    Util::CurrentItem = product[index];
    const int price = product[index]->price;
    // An exact balance is enough: 80 cash buys an item priced 80 and leaves 0.
    if (Util::totalCash < static_cast<float>(price)) {
        setShown(lackofMoney, true, kOwner, "lackofMoney");
        return;
    }
    Util::totalCash -= static_cast<float>(price);
    const std::string balance = balanceText(Util::totalCash);
    onInstance(ShopHost::menu, "Menu", "textTotalCash", [&balance](ShopHost& menu) { menu.showTotalCash(balance); });
    showPriceHolder(false);
    setShown(Effect, true, kOwner, "Effect");
    setShown(arrows, false, kOwner, "arrows");
    setShown(sellectEffect, true, kOwner, "sellectEffect");
    startRoutine(SelectionEffectTimer());
    playThroughMenu("CAT");
    playThroughMenu("Buy");
    setShown(lockObject, false, kOwner, "lockObject");
    setShown(buyButton, false, kOwner, "buyButton");
    startRoutine(PurchaseEffectTimer());
    setShown(selectButton, false, kOwner, "selectButton");
    setShown(selectedButton, true, kOwner, "selectedButton");
    // Both writes depend on the cursor set at the top of Buy.
    Util::selectedModel = index;
    Util::isBuyedProduct = true;
}

void Shop::ShowAdsForUnlockCAT() {
    // The advert's reward reaches the shop through Instance: the shop that asks is the one
    // it pays, whichever tab woke last.
    Instance = this;
    onInstance(AdsManager::Instance, "AdsManager", "ShowRewardedAd(\"Unlock\")",
               [](AdsManager& ads) { ads.ShowRewardedAd("Unlock"); });
}

void Shop::RewardCatAfterAd() {
    // Reaches the same end state as Buy without taking cash or checking the price. The ownership
    // write goes to the item Util currently points at.
    showPriceHolder(false);
    playThroughMenu("Buy");
    playThroughMenu("CAT");
    setShown(lockObject, false, kOwner, "lockObject");
    setShown(buyButton, false, kOwner, "buyButton");
    setShown(Effect, true, kOwner, "Effect");
    setShown(sellectEffect, true, kOwner, "sellectEffect");
    setShown(arrows, false, kOwner, "arrows");
    startRoutine(PurchaseEffectTimer());
    startRoutine(SelectionEffectTimer());
    setShown(selectButton, false, kOwner, "selectButton");
    setShown(selectedButton, true, kOwner, "selectedButton");
    Util::selectedModel = index;
    Util::isBuyedProduct = true;
    onInstance(ShopHost::menu, "Menu", "cashNotEnoughPanel", [](ShopHost& menu) { menu.showCashNotEnough(false); });
}

void Shop::NoRewardCatAfterAd() {
    onInstance(ShopHost::menu, "Menu", "WatchFullAdPanel", [](ShopHost& menu) { menu.showWatchFullAd(); });
}

void Shop::Select() {
    setShown(lockObject, false, kOwner, "lockObject");
    setShown(buyButton, false, kOwner, "buyButton");
    playThroughMenu("CAT");
    setShown(selectButton, false, kOwner, "selectButton");
    setShown(selectedButton, true, kOwner, "selectedButton");
    // Only the selection changes; ownership is not written, as selectButton is offered for items
    // already treated as owned.
    Util::selectedModel = index;
    setShown(sellectEffect, true, kOwner, "sellectEffect");
    setShown(arrows, false, kOwner, "arrows");
    startRoutine(SelectionEffectTimer());
}

void Shop::RewardProduct() {
    // Grants the shown item without the effects or timers, so the arrows stay usable throughout.
    setShown(lackofMoney, false, kOwner, "lackofMoney");
    showPriceHolder(false);
    playThroughMenu("Buy");
    setShown(lockObject, false, kOwner, "lockObject");
    setShown(buyButton, false, kOwner, "buyButton");
    setShown(selectButton, false, kOwner, "selectButton");
    setShown(selectedButton, true, kOwner, "selectedButton");
    Util::selectedModel = index;
    Util::isBuyedProduct = true;
}

void Shop::HorseActiveDeactive() {
    platform::GameObject* holder = parentObject.get();
    if (holder == nullptr || index < 0 || index >= static_cast<int>(holder->children().size())) {
        platform::log::error("Shop: there is no model {} to show again", index);
        return;
    }
    platform::GameObject& model = *holder->children()[static_cast<std::size_t>(index)];
    // Off now and on a frame later, so the model goes through a full deactivation and activation.
    model.setActive(false);
    startRoutine(reshowModel(platform::Ref<platform::GameObject>(model)));
}

platform::Routine Shop::reshowModel(platform::Ref<platform::GameObject> model) {
    co_await nextFrame();
    setShownIfSet(model, true);
}

platform::Routine Shop::SelectionEffectTimer() {
    // Runs alongside PurchaseEffectTimer after a purchase. Each hides its own effect and both
    // restore the arrows, so a plain selection, which starts only this one, gets them back too.
    co_await wait(kEffectSeconds);
    setShown(sellectEffect, false, kOwner, "sellectEffect");
    setShown(arrows, true, kOwner, "arrows");
}

platform::Routine Shop::PurchaseEffectTimer() {
    co_await wait(kEffectSeconds);
    setShown(Effect, false, kOwner, "Effect");
    setShown(arrows, true, kOwner, "arrows");
}

// --- the carousel's parts ---

void Shop::showDetails(int item) {
    // Reached when there are more models than products, or a product is null; the previous item's
    // details then stay on screen.
    if (item < 0 || item >= static_cast<int>(product.size()) || !product[item]) {
        platform::log::error("Shop: there is no item {} to show", item);
        return;
    }
    // The position text below uses Util::itemNumber rather than item, so pointCursor must have
    // run: index 2 reads "3 / 5".
    const Products& p = *product[item];
    setText(textName, p.name, kOwner, "textName");
    setText(animalDetails, p.animalDetail, kOwner, "animalDetails");
    setText(textPrice, std::to_string(p.price) + "$", kOwner, "textPrice");
    setFill(imgQualityBar1, p.quality1, "imgQualityBar1");
    setFill(imgQualityBar2, p.quality2, "imgQualityBar2");
    setFill(imgQualityBar3, p.quality3, "imgQualityBar3");
    if (platform::ui::Image* picture = required(playerImage, kOwner, "playerImage", "the picture stays"))
        picture->sprite = p.charImage;
    // The count shown is always five, whatever the shop holds.
    setText(playerNumber, std::to_string(Util::itemNumber + 1) + " / 5", kOwner, "playerNumber");
    setText(textQuality1, std::to_string(p.quality1) + "%", kOwner, "textQuality1");
    setText(textQuality2, std::to_string(p.quality2) + "%", kOwner, "textQuality2");
    setText(textQuality3, std::to_string(p.quality3) + "%", kOwner, "textQuality3");
}

void Shop::pointCursor() {
    // Util's cursor is shared with the other shops and MenuItemSet, so it is set again before
    // state is read or written.
    Util::productType = static_cast<int>(productType);
    Util::itemNumber = index;
}

void Shop::showPriceHolder(bool shown) {
    platform::ui::Text* price =
        required(textPrice, kOwner, "textPrice", shown ? "the price holder cannot be shown" : "the price holder cannot be hidden");
    if (price == nullptr) return;
    // Toggles the label's parent, which takes the price text with it; a label without a parent is
    // left alone.
    if (platform::GameObject* holder = price->gameObject().parent()) holder->setActive(shown);
}

int Shop::itemCount() const {
    // An unset holder counts as empty, which makes Next and Back log and stop before index
    // changes.
    return parentObject ? static_cast<int>(parentObject->children().size()) : 0;
}

platform::Turntable* Shop::turntable() const {
    // The turntable is optional; callers test for null and the carousel works without it.
    if (!parentObject) return nullptr;
    return parentObject->getComponent<platform::Turntable>();
}

}  // namespace game
