/*
 * Opens the locks up to the stored level count, then marks one level as chosen and hands its index
 * to the menu. start() reads the count into temp, and later selections are checked against that
 * copy, so a count stored afterwards has no effect until the screen starts again. Levels count
 * from 0 here, while the count itself starts at 1 for one open level.
 */
#include "frontend/level_select_goat.h"

#include "core/instance_step.h"
#include "core/scene_references.h"
#include "core/util.h"
#include "frontend/menu.h"
#include "platform/log/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constinit StoredProperty<encoding::Int> levelNumberStored{"LevelNumber", 0};

constexpr double kPlayDelay = 0.3;
constexpr int kGameplayScene = 2;

}  // namespace

void LevelSelectGoat::start() {
    // A testNumber of 2 stores 1, which opens locks[0] and selects level 0. The stored progress is
    // really replaced.
    if (testMode) levelNumberStored = testNumber - 1;
    temp = levelNumberStored;
    // Completing the last level can store one more than there are levels: then every
    // level is open.
    const int open = std::clamp(temp, 0, static_cast<int>(locks.size()));
    for (int i = 0; i < open; ++i)
        setShown(locks[static_cast<std::size_t>(i)], false, "LevelSelectGoat", fmt::format("locks[{}]", i));
    LevelSelectionSys(temp - 1);
}

int LevelSelectGoat::newestUnlocked() const {
    // Limited by the number of images: with 3 images and a count of 4 the result is 2, the last
    // image. A count of 0 or an empty list gives -1.
    return std::min(temp, static_cast<int>(selectionImages.size())) - 1;
}

void LevelSelectGoat::LevelSelectionSys(int index) {
    const int newest = newestUnlocked();
    if (newest < 0) {
        platform::log::error("LevelSelectGoat: no level is unlocked (\"LevelNumber\" is {}); nothing is selected", temp);
        return;
    }
    const int levels = static_cast<int>(selectionImages.size());
    // An index that is negative, locked or without an image falls back to the newest level. This
    // also catches start() passing temp - 1 when the count exceeds the number of levels.
    const int chosen = index >= 0 && index < temp && index < levels ? index : newest;
    hideAll(selectionImages, "LevelSelectGoat", "selectionImages");
    setShown(selectionImages[static_cast<std::size_t>(chosen)], true, "LevelSelectGoat",
             fmt::format("selectionImages[{}]", chosen));
    LoadLevel(chosen);
}

void LevelSelectGoat::LoadLevel(int id) {
    // Only tells the menu which level is chosen; the scene itself is loaded by levelStartDely().
    onInstance(Menu::Instance, "Menu", "LevelNumber(" + std::to_string(id) + ")",
               [id](Menu& menu) { menu.LevelNumber(id); });
}

void LevelSelectGoat::NextPlayButton() { startRoutine(levelStartDely()); }

platform::Routine LevelSelectGoat::levelStartDely() {
    co_await wait(kPlayDelay);
    onInstance(Menu::Instance, "Menu", "LoadLevel(2)", [](Menu& menu) { menu.LoadLevel(kGameplayScene); });
}

}  // namespace game
