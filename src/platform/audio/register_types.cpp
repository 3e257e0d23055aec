/*
 * Passes the registry on to AudioSource, the one type registered here.
 */
#include "platform/audio/register_types.h"

#include "platform/content/registry.h"
#include "platform/audio/audio_source.h"

namespace platform::audio {

void registerTypes(Registry& registry) {
    AudioSource::registerType(registry);
}

}  // namespace platform::audio
