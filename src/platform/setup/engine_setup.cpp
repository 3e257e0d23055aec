/*
 * Hands one registry to each module's own registration function in turn, then sets up the UI
 * layout for the engine that owns that registry.
 */
#include "platform/setup/engine_setup.h"

#include "platform/anim/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/character/register_types.h"
#include "platform/effects/register_types.h"
#include "platform/input/register_types.h"
#include "platform/model/register_types.h"
#include "platform/nav/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/render/register_types.h"
#include "platform/runtime/engine.h"
#include "platform/turntable/register_types.h"
#include "platform/ui/layout_sync.h"
#include "platform/ui/register_types.h"

namespace platform {

// The namespace prefix on each call matters: a bare registerTypes(registry) in here would call
// this same function again without end.
void registerTypes(Registry& registry) {
    // facilities
    physics::registerTypes(registry);
    // scene
    ui::registerTypes(registry);
    input::registerTypes(registry);
    render::registerTypes(registry);
    audio::registerTypes(registry);
    character::registerTypes(registry);
    anim::registerTypes(registry);
    effects::registerTypes(registry);
    model::registerTypes(registry);
    nav::registerTypes(registry);
    turntable::registerTypes(registry);
}

void setUpEngine(Engine& engine) {
    registerTypes(engine.registry());
    // Called for its effect on the engine alone, after the types are in; no result is kept here.
    ui::LayoutSync::of(engine);
}

}  // namespace platform
