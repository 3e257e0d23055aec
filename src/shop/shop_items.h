#pragma once
// ShopItems: the saddle and reins buttons of the item-customisation menu. Each stores the
// choice and, a moment later, refreshes the customised model and the shop's model.

#include "platform/object/component.h"
#include "platform/runtime/routine.h"

namespace game {

class ShopItems : public platform::Component {
public:
    void SuddleTOLoad(int value);
    void ReinsToLoad(int value);
    // Takes both off: -1 for the saddle and the reins.
    void ResetItems();

private:
    enum class Part { Saddle, Reins };
    platform::Routine refreshSoon(Part part);
};

}  // namespace game
