#include "frontend/register_components.h"

#include "frontend/menu.h"
#include "platform/content/registry.h"

namespace game::frontend {

void registerComponents(platform::Registry& registry) {
    registry.component<Menu>("Menu").op("AddCashUpdate", &Menu::AddCashUpdate);
}

}  // namespace game::frontend
