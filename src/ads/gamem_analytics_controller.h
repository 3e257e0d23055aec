#pragma once
// GamemAnalyticsController: the one analytics reporter of the run; it survives scene loads
// and a later copy removes itself when it wakes. It reports level starts, completions and
// failures as progression events named by the build's version and the level number
// counted from 1.

#include "platform/object/component.h"

#include <string>

namespace game {

class GamemAnalyticsController : public platform::Component {
public:
    static inline platform::Ref<GamemAnalyticsController> Instance;

    void wake() override;
    void start() override;

    void StartLevel(int currentLevel);
    void GammeComplete(int currentLevel, int score);
    void GameOver(int currentLevel, int score);

    // The level as reported: the zero-based index plus 1, in plain decimal digits.
    static std::string levelText(int currentLevel);
};

}  // namespace game
