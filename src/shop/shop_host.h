#pragma once
// What the shop and the welcome-back reward ask of the main menu that hosts them. The menu
// publishes its Instance here.

#include "core/published.h"

#include <string>

namespace game {

class ShopHost {
public:
    static inline Published<ShopHost> menu;

    virtual void PlaySound(const std::string& name) = 0;
    virtual void ShowMenuObject(bool value) = 0;
    // The menu's balance label shows this text.
    virtual void showTotalCash(const std::string& balance) = 0;
    // The notice that there is not enough cash.
    virtual void showCashNotEnough(bool shown) = 0;
    // The notice asking to watch the advert to its end.
    virtual void showWatchFullAd() = 0;

protected:
    ~ShopHost() = default;
};

}  // namespace game
