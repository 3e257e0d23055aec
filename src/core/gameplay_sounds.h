#pragma once
// The gameplay scene's sound player, as the scene components of this folder reach it (the
// farm-animal sound triggers). GameManager publishes its Instance here.

#include "core/published.h"

#include <string>

namespace game {

class GameplaySounds {
public:
    static inline Published<GameplaySounds> gameManager;

    virtual void PlaySound(const std::string& name) = 0;

protected:
    ~GameplaySounds() = default;
};

}  // namespace game
