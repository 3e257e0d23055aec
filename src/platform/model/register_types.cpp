#include "platform/model/register_types.h"

#include "platform/content/registry.h"
#include "platform/model/creature_model.h"
#include "platform/model/creature_portraits.h"
#include "platform/model/grass_field.h"

namespace platform::model {

void registerTypes(Registry& registry) {
    CreatureModel::registerType(registry);
    // The shop's and the viewer's portraits draw the same creature models content names.
    installCreaturePortraits();
    GrassField::registerType(registry);
}

}  // namespace platform::model
