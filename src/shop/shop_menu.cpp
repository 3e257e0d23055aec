/*
 * Shows two stored upgrade levels with their prices and sells the next level of either. Both
 * buttons go through upgrade(), which takes an Upgrade record telling it which level and labels to
 * work on. It charges Util::totalCash, raises the stored level and rewrites the labels. Prices are
 * not stored: they are worked out from the level each time. Every purchase attempt, paid or not,
 * ends with a fresh look at what the balance can cover.
 */
#include "shop/shop_menu.h"

#include "core/scene_references.h"
#include "core/util.h"
#include "level/game_manager.h"
#include "platform/ui/button.h"
#include "shop/balance_text.h"

#include <algorithm>
#include <string>

namespace game {

// One upgrade: its stored level and its labels.
struct ShopMenu::Upgrade {
    // Refers to the stored property itself, so assigning through it changes the game's level, even
    // from a const record.
    StoredProperty<encoding::Int>& level;
    // A pointer to a member: the record names the label, and upgrade() picks it out of its own
    // menu with this->*.
    platform::Ref<platform::ui::Text> ShopMenu::*number;
    const char* numberField;
    platform::Ref<platform::ui::Text> ShopMenu::*price;
    const char* priceField;
};

namespace {

constexpr const char* kOwner = "ShopMenu";

void setNumber(const platform::Ref<platform::ui::Text>& text, int value, std::string_view field) {
    setText(text, std::to_string(value), kOwner, field);
}

}  // namespace

void ShopMenu::start() { Initilize(); }

void ShopMenu::onEnable() {
    if (txtCash) txtCash->setText(balanceText(Util::totalCash));
}

void ShopMenu::Initilize() {
    showLevels();
    greyOutUnaffordable();
}

void ShopMenu::UpgradePower() {
    upgrade({GameManager::PowerPlayer, &ShopMenu::txtPowerNmber, "txtPowerNmber", &ShopMenu::txtPowerPrice, "txtPowerPrice"});
}

void ShopMenu::UpgradeOfflineReward() {
    upgrade({GameManager::offlineReward, &ShopMenu::txtOfflineNumber, "txtOfflineNumber", &ShopMenu::txtOfflinePrice,
             "txtOfflinePrice"});
}

// With level 2 and a balance of 200 the price is 2 * 25 + 100 = 150: 50 cash remains, the level
// becomes 3 and the price label reads 175. With 149 nothing is charged and the labels stay.
void ShopMenu::upgrade(const Upgrade& which) {
    // Read once before the store, so the price, the new level and both labels all follow from the
    // same old level.
    const int level = which.level;
    const int price = priceOf(level);
    if (Util::totalCash >= static_cast<float>(price)) {
        Util::totalCash = std::max(0.0f, Util::totalCash - static_cast<float>(price));
        setText(txtCash, balanceText(Util::totalCash), kOwner, "txtCash");
        which.level = level + 1;
        setNumber(this->*which.number, level + 1, which.numberField);
        setNumber(this->*which.price, priceOf(level + 1), which.priceField);
    }
    greyOutUnaffordable();
}

void ShopMenu::showLevels() {
    const int power = GameManager::PowerPlayer;
    const int offline = GameManager::offlineReward;
    setNumber(txtPowerNmber, power, "txtPowerNmber");
    setNumber(txtPowerPrice, priceOf(power), "txtPowerPrice");
    setNumber(txtOfflineNumber, offline, "txtOfflineNumber");
    setNumber(txtOfflinePrice, priceOf(offline), "txtOfflinePrice");
}

void ShopMenu::greyOutUnaffordable() {
    const float balance = Util::totalCash;
    const auto check = [&](const platform::Ref<platform::ui::Image>& ref, int level, std::string_view field) {
        // A balance equal to the price is enough, as in upgrade(). An upgrade that can be paid for
        // is left as it is, neither recoloured nor enabled.
        if (balance >= static_cast<float>(priceOf(level))) return;
        platform::ui::Image* image = required(ref, kOwner, field, "it cannot be greyed out");
        if (image == nullptr) return;
        image->color = disableColor;
        if (auto* button = image->gameObject().getComponent<platform::ui::Button>()) button->interactable = false;
    };
    check(imgPower, GameManager::PowerPlayer, "imgPower");
    check(imgOffline, GameManager::offlineReward, "imgOffline");
}

}  // namespace game
