/*
 * Shows obj1 after 6 s and obj4 at 9 s.
 */
#include "missions/wolf_level_2.h"

namespace game {

platform::Routine WolfLevel_2::DadTalk() {
    co_await wait(6);
    show(obj1, "obj1");
    co_await wait(3);
    show(obj4, "obj4");
}

}  // namespace game
