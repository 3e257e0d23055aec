#pragma once
// LevelManager: the record of one campaign level — the content spawned when it starts and
// the number of progress steps that complete it.

#include "platform/content/template.h"

#include <memory>

namespace game {

struct LevelManager {
    std::shared_ptr<const platform::Template> levelPreb;
    int totalTarget = 0;
};

}  // namespace game
