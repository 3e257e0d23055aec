#pragma once
// MenuItemSet: in the menu, shows among a list of objects the one matching the selected
// item of its product type, a moment after every activation. It leaves the shop's cursor
// on its product type.

#include "shop/product_type.h"
#include "platform/object/component.h"
#include "platform/runtime/routine.h"

#include <vector>

namespace game {

struct MenuItem {
    ProductType productType = ProductType::CHARACTOR;
    // One object per item index.
    std::vector<platform::Ref<platform::GameObject>> item;
};

class MenuItemSet : public platform::Component {
public:
    MenuItem menuItem;

    void onEnable() override;
    void setItem();

private:
    platform::Routine setItemSoon();
};

}  // namespace game
