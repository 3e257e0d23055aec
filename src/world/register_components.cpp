/*
 * Gathers the registration of the world's components behind one call, so that its caller needs
 * none of their headers. The function only passes the registry on; each type's static registerType
 * enters its own name and, where it has them, its fields and ops.
 */
#include "world/register_components.h"

#include "world/animal_viewer.h"
#include "world/collectable_spawner.h"
#include "world/crate_door.h"
#include "world/debugger_obj.h"
#include "world/demo_animator.h"
#include "world/destroy_obj.h"
#include "world/distance_calculation.h"
#include "world/effect_generator_heal1.h"
#include "world/follow_camera.h"
#include "world/guidance_line.h"
#include "world/laser_beam_death.h"
#include "world/lawn_door.h"
#include "world/look_at_camera.h"
#include "world/look_at_camera_canvas.h"
#include "world/look_at_script.h"
#include "world/mouse_aim_camera.h"
#include "world/open_gate.h"
#include "world/path_draw_script.h"
#include "world/rotator.h"
#include "world/take_off.h"
#include "world/texture_scroller.h"
#include "world/tree_placer.h"

namespace game::world {

void registerComponents(platform::Registry& registry) {
    // Cameras and what faces them.
    FollowCamera::registerType(registry);
    // TargetRig has no registration of its own, so both rigs above and here list the inherited
    // target and offset themselves.
    MouseAimCamera::registerType(registry);
    LookAtCamera::registerType(registry);
    LookAtCameraCanvas::registerType(registry);
    LookAtScript::registerType(registry);
    // Ambient motion and helpers.
    Rotator::registerType(registry);
    TakeOff::registerType(registry);
    TreadMill::registerType(registry);
    WaterMoveScript::registerType(registry);
    TreePlacer::registerType(registry);
    DestroyObj::registerType(registry);
    DebuggerObj::registerType(registry);
    DemoAnimator::registerTypes(registry);
    EffectGenerator_Heal1::registerType(registry);
    AnimalViewer::registerType(registry);
    // Doors, gates and hazards.
    OpenGate::registerType(registry);
    // Each variant needs its own registerType: without one, this call would resolve to the
    // inherited OpenGate::registerType and register "OpenGate" a second time.
    OpenGate2::registerType(registry);
    OpenGateCastle::registerType(registry);
    OpenGateHouse::registerType(registry);
    LawnDoor::registerType(registry);
    CrateDoor::registerType(registry);
    LaserBeamDeath::registerType(registry);
    // Guidance.
    GuidanceLine::registerType(registry);
    // The shared base GuidancePath is not registered; PathDrawScript lists Path, PathHeightOffset
    // and PathUpdateSpeed along with its own playerTag.
    PathDrawScript::registerType(registry);
    CollectableSpawner::registerType(registry);
    DistanceCalculation::registerType(registry);
}

}  // namespace game::world
