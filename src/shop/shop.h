#pragma once
// Shop: a carousel of one product type in the menu — one item at a time with its picture,
// name, description, ratings, price and state (locked, owned, selected). The player steps
// through the items, buys with cash, unlocks the shown item with a rewarded advert and
// selects what they own; ownership and the selection are stored. The turntable on the
// models' holder turns along with the carousel.

#include "ads/reward_receivers.h"
#include "platform/object/component.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/product_type.h"
#include "shop/products.h"

#include <memory>
#include <vector>

namespace platform {
class Turntable;
}

namespace game {

class Shop : public platform::Component, public CharacterUnlockReward {
public:
    using ProductType = game::ProductType;

    // The shop that woke last.
    static inline platform::Ref<Shop> Instance;

    ProductType productType = ProductType::CHARACTOR;
    platform::Ref<platform::ui::Image> imgQualityBar1, imgQualityBar2, imgQualityBar3;
    platform::Ref<platform::ui::Text> textQuality1, textQuality2, textQuality3;
    platform::Ref<platform::ui::Image> playerImage;
    platform::Ref<platform::ui::Text> playerNumber;
    // Its parent object is the price holder, shown only for locked items.
    platform::Ref<platform::ui::Text> textPrice;
    platform::Ref<platform::ui::Text> textName, animalDetails;
    platform::Ref<platform::GameObject> selectButton, selectedButton, buyButton;
    platform::Ref<platform::GameObject> arrowPrevious, arrowNext;
    int ShopNumber = 0;
    platform::Ref<platform::GameObject> lockObject;
    platform::Ref<platform::GameObject> lackofMoney;
    // Holder of the item models: child i is item i's model. A Turntable on it turns with
    // the carousel.
    platform::Ref<platform::GameObject> parentObject;
    platform::Ref<platform::GameObject> Effect, sellectEffect;
    platform::Ref<platform::GameObject> arrows;
    std::vector<std::shared_ptr<Products>> product;
    // The item shown.
    int index = 0;

    void wake() override;
    void start() override;

    void Initilize();
    void OpenShop();
    void Next();
    void Back();
    void Buy();
    void ShowAdsForUnlockCAT();
    void RewardCatAfterAd() override;
    void NoRewardCatAfterAd();
    void Select();
    void RewardProduct();
    void HorseActiveDeactive();

    platform::Routine SelectionEffectTimer();
    platform::Routine PurchaseEffectTimer();

private:
    void showDetails(int item);
    void pointCursor();
    void showPriceHolder(bool shown);
    void showStateOfShownItem(bool fromNext);
    int itemCount() const;
    platform::Turntable* turntable() const;
    platform::Routine reshowModel(platform::Ref<platform::GameObject> model);
};

}  // namespace game
