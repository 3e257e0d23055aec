#pragma once
// A cash counter outside the gameplay HUD that a cash burst pays into: the main menu's,
// for the welcome-back reward. Menu publishes its Instance here.

#include "core/published.h"

namespace game {

class CashCounter {
public:
    static inline Published<CashCounter> menu;

    virtual void AddCashUpdate(float value) = 0;

protected:
    ~CashCounter() = default;
};

}  // namespace game
