#pragma once
// A level whose bears are its objectives (level 4), as the kill manager's bear counter
// reaches it. WolfLevel_4 publishes its Instance here.

#include "core/published.h"

namespace game {

class BearHunt {
public:
    static inline Published<BearHunt> level;

    // The second bear is down: the way on shows and the bear points go.
    virtual void secondBearKilled() = 0;

protected:
    ~BearHunt() = default;
};

}  // namespace game
