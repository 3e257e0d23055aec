#pragma once
// LookAtScript: keeps a sign or label turned so that its text reads toward `playerCat`
// (it looks at it, then turns half round, as text reads from behind its object).

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace platform {
class Registry;
}

namespace game {

class LookAtScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> playerCat;

    void update() override;

    static void registerType(platform::Registry& registry);

private:
    bool warned_ = false;
};

}  // namespace game
