#pragma once
// CashCollectionControll: the level-complete panel's burst of cash images. The panel that
// owns it sets the amount before it shows it.

#include "platform/object/component.h"

namespace game {

class CashCollectionControll : public platform::Component {
public:
    // The burst's whole amount.
    float totalCash = 0;
};

}  // namespace game
