/*
 * Passes a fixed sound name to the published gameplay sound player when an "Animal" body makes
 * contact, and logs a warning if no player is present.
 */
#include "core/sound_trigger.h"

#include "core/gameplay_sounds.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"

namespace game {

void SoundTrigger::onContactBegin(platform::Collider& other) {
    if (!other.gameObject().compareTag("Animal")) return;
    GameplaySounds* manager = GameplaySounds::gameManager.get();
    if (manager == nullptr) {
        platform::log::warning("GameManager.Instance is absent: the \"{}\" sound is skipped", soundName_);
        return;
    }
    manager->PlaySound(soundName_);
}

// Only the concrete kinds are registered, without fields, because each constructor fixes its sound
// name.
void registerSoundTriggers(platform::Registry& registry) {
    registry.component<SoundTriggerBull>("SoundTriggerBull");
    registry.component<SoundTriggerCow>("SoundTriggerCow");
    registry.component<SoundTriggerGoat>("SoundTriggerGoat");
    registry.component<SoundTriggerHorse>("SoundTriggerHorse");
}

}  // namespace game
