#pragma once
// DistanceCalculation: a label in the world that reads how far it is from a checkpoint, in
// whole metres ("37 m"), turned every frame so that it reads toward the camera.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace platform {
class Registry;
}

namespace game {

class DistanceCalculation : public platform::Component {
public:
    platform::Ref<platform::GameObject> checkPointCat;
    platform::Ref<platform::ui::Text> distanceText;
    platform::Ref<platform::GameObject> cam;
    float distance = 0;

    void update() override;

    static void registerType(platform::Registry& registry);

private:
    void warnUnset(const char* field);

    int shown_ = -1;  // the metres the text shows, so it is only rewritten when they change
    bool warned_ = false;
};

}  // namespace game
