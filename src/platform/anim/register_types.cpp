/*
 * Binds animation components to the registry, pairing text names with member pointers and callable
 * operations. Animator, PoseRig and ScreenFade are spelled out here, while RootMotion and
 * StatePose bring their own static registerType, which this function calls.
 */
#include "platform/anim/register_types.h"

#include "platform/content/registry.h"
#include "platform/anim/animator.h"
#include "platform/anim/pose_rig.h"
#include "platform/anim/root_motion.h"
#include "platform/anim/screen_fade.h"
#include "platform/anim/state_pose.h"

namespace platform::anim {

// PoseRig and ScreenFade declare this function a friend because the fields "playing" and "alpha"
// are bound to their private members playing_ and alpha_. Moving those bindings into another
// function needs a matching friend declaration.
void registerTypes(Registry& registry) {
    registry.component<Animator>("Animator")
        .field("states", &Animator::states)
        .field("defaultState", &Animator::defaultState)
        .field("stateParameter", &Animator::stateParameter)
        .op("Play", +[](Animator& a, std::string state) { a.play(state); })
        .op("SetTrigger", +[](Animator& a, std::string name) { a.setTrigger(name); })
        .op("ResetTrigger", +[](Animator& a, std::string name) { a.resetTrigger(name); });
    registry.component<PoseRig>("PoseRig")
        .field("motions", &PoseRig::motions)
        .field("motion", &PoseRig::motion)
        .field("strideLength", &PoseRig::strideLength)
        .field("runSpeed", &PoseRig::runSpeed)
        .field("trotSpeed", &PoseRig::trotSpeed)
        .field("playing", &PoseRig::playing_);
    registry.component<ScreenFade>("ScreenFade")
        .field("fadeState", &ScreenFade::fadeState)
        .field("fadeIn", &ScreenFade::fadeIn)
        .field("fadeOut", &ScreenFade::fadeOut)
        .field("alpha", &ScreenFade::alpha_);
    RootMotion::registerType(registry);
    StatePose::registerType(registry);
}

}  // namespace platform::anim
