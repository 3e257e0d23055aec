#pragma once
// The waking rule of the run-wide singletons: the first copy publishes itself and survives
// scene loads; a later copy destroys its own object and does nothing more.

#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"

namespace game {

template <class T>
bool claimRunSingleton(T& self, platform::Ref<T>& instance) {
    if (instance && instance.get() != &self) {
        self.engine().destroy(self.gameObject());
        return false;
    }
    instance = &self;
    self.engine().scenes().keepAcrossLoads(self.gameObject());
    return true;
}

}  // namespace game
