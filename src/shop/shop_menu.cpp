#include "shop/shop_menu.h"

#include "core/util.h"
#include "level/game_manager.h"
#include "platform/ui/button.h"
#include "shop/balance_text.h"

#include <algorithm>
#include <string>

namespace game {

// One upgrade: its stored level and its labels.
struct ShopMenu::Upgrade {
    StoredProperty<encoding::Int>& level;
    platform::Ref<platform::ui::Text> ShopMenu::*number;
    platform::Ref<platform::ui::Text> ShopMenu::*price;
};

namespace {

void setText(const platform::Ref<platform::ui::Text>& text, int value) {
    if (platform::ui::Text* t = text.get()) t->setText(std::to_string(value));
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
    upgrade({GameManager::PowerPlayer, &ShopMenu::txtPowerNmber, &ShopMenu::txtPowerPrice});
}

void ShopMenu::UpgradeOfflineReward() {
    upgrade({GameManager::offlineReward, &ShopMenu::txtOfflineNumber, &ShopMenu::txtOfflinePrice});
}

void ShopMenu::upgrade(const Upgrade& which) {
    const int level = which.level;
    const int price = priceOf(level);
    if (Util::totalCash >= static_cast<float>(price)) {
        Util::totalCash = std::max(0.0f, Util::totalCash - static_cast<float>(price));
        if (txtCash) txtCash->setText(balanceText(Util::totalCash));
        which.level = level + 1;
        setText(this->*which.number, level + 1);
        setText(this->*which.price, priceOf(level + 1));
    }
    greyOutUnaffordable();
}

void ShopMenu::showLevels() {
    const int power = GameManager::PowerPlayer;
    const int offline = GameManager::offlineReward;
    setText(txtPowerNmber, power);
    setText(txtPowerPrice, priceOf(power));
    setText(txtOfflineNumber, offline);
    setText(txtOfflinePrice, priceOf(offline));
}

void ShopMenu::greyOutUnaffordable() {
    const float balance = Util::totalCash;
    const auto check = [&](const platform::Ref<platform::ui::Image>& image, int level) {
        if (!image || balance >= static_cast<float>(priceOf(level))) return;
        image->color = disableColor;
        if (auto* button = image->gameObject().getComponent<platform::ui::Button>()) button->interactable = false;
    };
    check(imgPower, GameManager::PowerPlayer);
    check(imgOffline, GameManager::offlineReward);
}

}  // namespace game
