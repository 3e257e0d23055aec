#pragma once
// ShopMenu: the upgrade panel. It sells two upgrades, power and offline reward, one level
// per purchase at 100 cash plus 25 per level already bought, and greys out what the
// balance cannot pay for; a greyed-out button stays off until the panel starts again.
// Each time the panel opens its cash counter shows the balance.

#include "platform/object/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <glm/vec4.hpp>

namespace game {

class ShopMenu : public platform::Component {
public:
    platform::Ref<platform::ui::Text> txtPowerPrice, txtPowerNmber, txtOfflinePrice, txtOfflineNumber, txtCash;
    // Each image's object also carries the upgrade's button.
    platform::Ref<platform::ui::Image> imgPower, imgOffline;
    glm::vec4 disableColor{0.45f, 0.45f, 0.45f, 1};

    void start() override;
    void onEnable() override;

    void Initilize();
    void UpgradePower();
    void UpgradeOfflineReward();

    static int priceOf(int level) { return level * 25 + 100; }

private:
    struct Upgrade;
    void upgrade(const Upgrade& which);
    void showLevels();
    void greyOutUnaffordable();
};

}  // namespace game
