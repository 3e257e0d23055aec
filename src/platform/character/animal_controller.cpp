#include "platform/character/animal_controller.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace platform {

void AnimalController::setStance(int id) {
    if (id < 0) {
        log::error("AnimalController on {}: stance {} refused (stance ids are 0 or more)", gameObject().name(), id);
        return;
    }
    stance_ = id;
}

bool AnimalController::isState(int id) { return (id >= Idle && id <= Slide) || id == Death; }

void AnimalController::activateState(int id) {
    if (!isState(id)) {
        log::error("AnimalController on {}: there is no state {}", gameObject().name(), id);
        return;
    }
    state_ = id;
}

void AnimalController::registerType(Registry& registry) {
    registry.component<AnimalController>("AnimalController")
        .field("stance", &AnimalController::stance_)
        .field("state", &AnimalController::state_)
        .op("SetStance", &AnimalController::setStance)
        .op("ActivateState", &AnimalController::activateState);
}

}  // namespace platform
