/*
 * Turns a pickup into one unit of cash on the HUD and hides it. Camera and HUD are checked before
 * anything is paid, so a failed collection changes nothing and can be tried again.
 */
#include "level/cash.h"

#include "level/game_manager.h"
#include "level/ui_manager.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"

namespace game {

void Cash::collectStar() {
    platform::Ref<platform::Camera> camera = platform::Camera::main(engine());
    GameManager* game = GameManager::Instance.get();
    if (!camera || game == nullptr || !game->uiManager) {
        platform::log::error("Cash: collecting needs the main camera and the HUD; the pickup stays");
        return;
    }
    const glm::vec3 position = transform().position();
    // The HUD works in screen space, so the world position is projected first.
    game->uiManager->UpdateCashCountTxt(camera->worldToScreenPoint(position), 1);
    if (ExplosionEffect) platform::spawn(*ExplosionEffect, position + glm::vec3(0, 1, 0), platform::Quat(1, 0, 0, 0));
    gameObject().setActive(false);
}

}  // namespace game
