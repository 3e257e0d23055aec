/*
 * Flies one pooled image from its pickup point to the HUD's cash counter, then pulses the counter
 * and hides the image. Showing the object starts the flight, so the starting position must be set
 * beforehand.
 */
#include "level/cash_move.h"

#include "level/game_manager.h"
#include "level/ui_manager.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/services/random.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

// The HUD's cash counter icon, if there is a game with a HUD.
platform::GameObject* cashCounter() {
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr || !game->uiManager) return nullptr;
    return game->uiManager->gamePlay.cashTargetPositon.get();
}

}  // namespace

void CashMove::onEnable() {
    platform::GameObject* counter = cashCounter();
    if (counter == nullptr) {
        platform::log::warning("CashMove: there is no cash counter to fly to");
        // Hiding returns the image to the pool even though it never flew.
        gameObject().setActive(false);
        return;
    }
    transform().setPosition(startingPosition);
    // The flight lasts between 0.35 and 0.55 seconds, so images shown together do not land
    // together.
    const double seconds = platform::Random::global().range(0.2f, 0.4f) + 0.15;
    platform::Ref<CashMove> self(this);
    platform::tween::move(transform(), counter->transform().position(), seconds)
        .setEase(platform::Ease::InSine)
        .onComplete([self] {
            if (self) self->arrive();
        });
    transform().setLocalScale(glm::vec3(1.3f));
    platform::tween::scale(transform(), glm::vec3(1.1f), 0.2);
}

void CashMove::arrive() {
    // The counter is looked up again because the HUD may have gone during the flight. Its scale is
    // set outright, so overlapping arrivals do not enlarge it further.
    if (platform::GameObject* counter = cashCounter()) {
        counter->transform().setLocalScale(glm::vec3(1.25f));
        platform::tween::scale(counter->transform(), glm::vec3(1.0f), 0.5);
    }
    gameObject().setActive(false);
}

}  // namespace game
