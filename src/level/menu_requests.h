#pragma once
// What the gameplay scene leaves the menu scene to do when it starts; outlives scene
// loads. The menu reads it as Menu.BtnShop.

namespace game {

struct MenuRequests {
    // The gameplay scene's shop button: open the shop as soon as the menu starts.
    static inline bool openShop = false;
};

}  // namespace game
