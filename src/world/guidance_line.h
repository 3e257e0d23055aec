#pragma once
// GuidanceLine: the gameplay scene's guidance ribbon, a line renderer of its own type so
// that the goals in a level's template find it ("@*GuidanceLine") and not another line of
// the level (the wolf's trail).

#include "platform/render/line_renderer.h"

namespace platform {
class Registry;
}

namespace game {

class GuidanceLine : public platform::LineRenderer {
public:
    static void registerType(platform::Registry& registry);
};

}  // namespace game
