/*
 * Gathers the type registrations of the sound components into one call, so a new component type
 * here must be added to it before the registry can know it.
 */
#include "core/register_components.h"

#include "core/animater_function.h"
#include "core/audio_manager.h"
#include "core/sound_trigger.h"
#include "core/time_to_live.h"
#include "platform/audio/audio_source.h"
#include "platform/content/registry.h"

namespace game::core {

void registerComponents(platform::Registry& registry) {
    AudioManager::registerType(registry);
    TimeToLive::registerType(registry);
    AnimaterFunction::registerType(registry);
    registerSoundTriggers(registry);
}

}  // namespace game::core
