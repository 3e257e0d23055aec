/*
 * Passes the registry to the surface and the agent, each of which registers its own fields and
 * operations.
 */
#include "platform/nav/register_types.h"

#include "platform/content/registry.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"

namespace platform::nav {

void registerTypes(Registry& registry) {
    NavMeshSurface::registerType(registry);
    NavMeshAgent::registerType(registry);
}

}  // namespace platform::nav
