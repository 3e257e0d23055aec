#pragma once
// Shows or hides a scene object the scene may have left unset.

#include "platform/object/game_object.h"

namespace game {

inline void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace game
