#pragma once
// UiManager: the gameplay HUD and the keeper of its panels — level numbers, the level bar
// that completes the level when full, the cash balance and its pool of flying cash
// images, the level-complete and level-failed panels, the path-guidance buttons and the
// loading panel shown while the next scene loads.

#include "level/ui_records.h"
#include "platform/object/component.h"
#include "platform/runtime/routine.h"

#include <glm/vec3.hpp>

namespace game {

class Menu;

class UiManager : public platform::Component {
public:
    platform::Ref<Menu> menu;
    GamePlay gamePlay;
    LevelComplete levelComplete;
    LevelFailed levelFailed;
    UnlockItems unlockItems;
    Loading loading;
    GamePlayButtons pathButton;
    // The next image of the cash pool to launch.
    int cashImageIndex = 0;

    void start() override;

    void Initilize();
    void LevelBarContoll();
    void TargetCounter();
    platform::Routine GameComplete(float delay);
    platform::Routine GameOver(float delay);
    platform::Routine LoadAsyschronously(int SceneIndex);

    // cashposition is a screen point: x, y in pixels, z the distance from the camera.
    void UpdateCashCountTxt(glm::vec3 cashposition, int Price);
    void AddCashUpdate(float value);
    void CoinAddition(int amount);
    void RefreshCash();
    void PathViewOrNot(bool value);

private:
    void addCash(float amount);
};

}  // namespace game
