#include "world/register_components.h"

#include "world/follow_camera.h"
#include "world/look_at_camera.h"
#include "world/look_at_camera_canvas.h"
#include "world/take_off.h"
#include "world/tree_placer.h"
#include "world/water_move_script.h"

namespace game::world {

void registerComponents(platform::Registry& registry) {
    FollowCamera::registerType(registry);
    LookAtCamera::registerType(registry);
    LookAtCameraCanvas::registerType(registry);
    TakeOff::registerType(registry);
    TreePlacer::registerType(registry);
    WaterMoveScript::registerType(registry);
}

}  // namespace game::world
