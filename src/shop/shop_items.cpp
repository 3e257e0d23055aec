/*
 * Handles a choice in two stages: it stores the number in SaddleChangerMenu's static fields, then
 * starts a routine that refreshes the models a moment later. The store comes first, so the choice
 * is in place whenever the refresh runs. The routine updates the customised model before the
 * shop's.
 */
#include "shop/shop_items.h"

#include "core/instance_step.h"
#include "shop/saddle_changer_menu.h"
#include "shop/shop.h"

namespace game {
namespace {

constexpr double kRefreshDelay = 0.015;

}  // namespace

void ShopItems::SuddleTOLoad(int value) {
    SaddleChangerMenu::SaddleNo = value;
    startRoutine(refreshSoon(Part::Saddle));
}

void ShopItems::ReinsToLoad(int value) {
    SaddleChangerMenu::ReinsNo = value;
    startRoutine(refreshSoon(Part::Reins));
}

void ShopItems::ResetItems() {
    SaddleChangerMenu::ReinsNo = -1;
    SaddleChangerMenu::SaddleNo = -1;
    // The saddle comes off when the shop's model is shown again.
    startRoutine(refreshSoon(Part::Reins));
}

// The number itself is not carried across the wait, only the part. A second choice made meanwhile
// has replaced the first by the time the refresh runs.
platform::Routine ShopItems::refreshSoon(Part part) {
    co_await wait(kRefreshDelay);
    if (part == Part::Saddle) {
        onInstance(SaddleChangerMenu::Instance, "SaddleChangerMenu", "SetSaddle()",
                   [](SaddleChangerMenu& model) { model.SetSaddle(); });
    } else {
        onInstance(SaddleChangerMenu::Instance, "SaddleChangerMenu", "SetReins()",
                   [](SaddleChangerMenu& model) { model.SetReins(); });
    }
    onInstance(Shop::Instance, "Shop", "HorseActiveDeactive()", [](Shop& shop) { shop.HorseActiveDeactive(); });
}

}  // namespace game
