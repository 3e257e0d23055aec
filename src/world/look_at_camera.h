#pragma once
// LookAtCamera: keeps its object turned toward `target` (a camera rig aimed at a subject).

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace platform {
class Registry;
}

namespace game {

class LookAtCamera : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;

    void lateUpdate() override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
