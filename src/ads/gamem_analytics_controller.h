#pragma once
// GamemAnalyticsController: the one analytics reporter of the run; it survives scene loads
// and a later copy removes itself when it wakes. It reports level starts, completions and
// failures. The analytics service behind it is wired in separately; until then each event
// is only logged.

#include "platform/object/component.h"

namespace game {

class GamemAnalyticsController : public platform::Component {
public:
    static inline platform::Ref<GamemAnalyticsController> Instance;

    void wake() override;

    void StartLevel(int currentLevel);
    void GammeComplete(int currentLevel, int score);
    void GameOver(int currentLevel, int score);
};

}  // namespace game
