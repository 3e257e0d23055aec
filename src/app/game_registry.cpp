/*
 * Fills a new engine's registry in two stages, the engine layer first and the game's folders after
 * it, and then turns whatever errors the registry gathered into a single yes or no. Registration
 * itself returns nothing here, so the registry's error list is the one sign that something went
 * wrong.
 */
#include "app/game_registry.h"

#include "ads/register_components.h"
#include "core/register_components.h"
#include "frontend/register_components.h"
#include "level/register_components.h"
#include "missions/register_components.h"
#include "platform/content/registry.h"
#include "platform/runtime/engine.h"
#include "platform/setup/engine_setup.h"
#include "prey/register_components.h"
#include "promo/register_components.h"
#include "shop/register_components.h"
#include "world/register_components.h"

namespace app {

void registerGameComponents(platform::Registry& registry) {
    // In the order the folders build on each other (src/CMakeLists.txt).
    game::core::registerComponents(registry);
    game::world::registerComponents(registry);
    game::ads::registerComponents(registry);
    game::level::registerComponents(registry);
    game::missions::registerComponents(registry);
    game::promo::registerComponents(registry);
    game::shop::registerComponents(registry);
    game::frontend::registerComponents(registry);
    game::prey::registerComponents(registry);
}

bool setUpEngine(platform::Engine& engine, std::ostream& err) {
    platform::setUpEngine(engine);
    registerGameComponents(engine.registry());
    // Read after both stages, so errors from either are printed together instead of stopping at
    // the first.
    for (const std::string& error : engine.registry().errors()) err << "moonfang: " << error << '\n';
    return engine.registry().errors().empty();
}

}  // namespace app
