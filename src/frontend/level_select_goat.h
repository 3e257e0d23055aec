#pragma once
// LevelSelectGoat: the level-selection screen. It unlocks the level buttons up to the
// stored count of unlocked levels ("LevelNumber"), highlights the newest one and makes it
// the level to play; a tap on a locked level keeps the newest unlocked one selected. The
// play button starts the gameplay scene through the menu.

#include "platform/object/component.h"
#include "platform/runtime/routine.h"

#include <vector>

namespace game {

class LevelSelectGoat : public platform::Component {
public:
    // Overwrites the stored count with testNumber - 1 when the screen starts.
    bool testMode = false;
    int testNumber = 2;
    // One per campaign level, in level order.
    std::vector<platform::Ref<platform::GameObject>> locks;
    std::vector<platform::Ref<platform::GameObject>> selectionImages;
    // The unlocked count read when the screen started.
    int temp = 0;

    void start() override;

    void LevelSelectionSys(int index);
    void LoadLevel(int id);
    void NextPlayButton();
    platform::Routine levelStartDely();

private:
    // The newest unlocked level there is a button for; -1 when none is unlocked.
    int newestUnlocked() const;
};

}  // namespace game
