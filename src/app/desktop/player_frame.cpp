/*
 * Asks the current banner network whether it pauses the game, then gives the engine one tick of
 * the matching kind.
 */
#include "app/desktop/player_frame.h"

#include "platform/adnet/banner_network.h"
#include "platform/runtime/engine.h"

namespace app {

bool runPlayerFrame(platform::Engine& engine) {
    if (platform::adnet::BannerNetwork::current().pausesGame()) {
        engine.tickPaused();
        return true;
    }
    engine.tick();
    return false;
}

}  // namespace app
