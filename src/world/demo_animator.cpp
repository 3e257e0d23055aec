/*
 * Keeps the animation number and writes it to the animator on every update. The step operations
 * change only the number and the position, so the animator learns of a new number at the next
 * update(). start() has to run before a step, as it records the position each step returns to.
 */
#include "world/demo_animator.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <string>
#include <utility>

namespace game {

void DemoAnimator::start() {
    anim = platform::Ref<platform::Animator>(gameObject().getComponent<platform::Animator>());
    startpose = transform().position();
}

void DemoAnimator::update() {
    // Scaled by the frame's length, so the speed does not depend on the frame rate: a frame of
    // 0.02 seconds turns the model by 1 degree.
    if (rot) transform().rotate({0, 50 * static_cast<float>(engine().deltaTime()), 0});
    if (anim) {
        anim->setInteger("number", i);
    } else if (!warned_) {
        platform::log::error("{} on {}: there is no Animator on its object to show the animations", type_,
                             gameObject().name());
        warned_ = true;
    }
}

void DemoAnimator::NextAnimation() {
    // Tested before the increment: with size 10, 10 still goes on to 11, and 11 drops to 0 and
    // comes out as 1.
    if (i > size) i = 0;
    ++i;
    transform().setPosition(startpose);
}

void DemoAnimator::BackAnimation() {
    --i;
    if (i < 0) i = size;
    transform().setPosition(startpose);
}

template <class T>
void registerDemoAnimator(platform::Registry& registry) {
    registry.component<T>(std::string(T::kName))
        .field("rot", &T::rot)
        .field("size", &T::size)
        .field("anim", &T::anim)
        .field("i", &T::i)
        .field("startpose", &T::startpose)
        .op("NextAnimation", &T::NextAnimation)
        .op("BackAnimation", &T::BackAnimation);
}

void DemoAnimator::registerTypes(platform::Registry& registry) {
    // Expands to one registration for each index from 0 to 12. The 13 has to match the length of
    // kDemoAnimatorNames: a smaller count would leave names unregistered, and a larger one would
    // not compile.
    [&registry]<int... Model>(std::integer_sequence<int, Model...>) {
        (registerDemoAnimator<DemoAnimatorOf<Model>>(registry), ...);
    }(std::make_integer_sequence<int, 13>{});
}

}  // namespace game
