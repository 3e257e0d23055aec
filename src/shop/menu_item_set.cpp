/*
 * Each enable starts a short wait, then sets the product type and shows the matching object.
 */
#include "shop/menu_item_set.h"

#include "core/util.h"
#include "shop/looks.h"

namespace game {
namespace {

constexpr double kAfterActivation = 0.015;

}  // namespace

void MenuItemSet::onEnable() { startRoutine(setItemSoon()); }

platform::Routine MenuItemSet::setItemSoon() {
    co_await wait(kAfterActivation);
    setItem();
}

void MenuItemSet::setItem() {
    // Must precede the read of selectedModel, which belongs to the current product type.
    Util::productType = static_cast<int>(menuItem.productType);
    showOneLook(menuItem.item, Util::selectedModel, "MenuItemSet", "item");
}

}  // namespace game
