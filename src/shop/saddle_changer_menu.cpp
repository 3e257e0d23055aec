/*
 * Shows the stored saddle and reins on a model. Enabling waits briefly, then SetSaddle and
 * SetReins each hide their lists and show one entry, or none for -1; RaceHorse adds looks without
 * hiding.
 */
#include "shop/saddle_changer_menu.h"

#include "shop/looks.h"

namespace game {
namespace {

constexpr double kAfterActivation = 0.015;
constexpr int kNone = -1;

}  // namespace

void SaddleChangerMenu::start() { Instance = this; }

void SaddleChangerMenu::onEnable() { startRoutine(refreshSoon()); }

platform::Routine SaddleChangerMenu::refreshSoon() {
    co_await wait(kAfterActivation);
    SetSaddle();
    SetReins();
}

void SaddleChangerMenu::SetSaddle() {
    showOneLook(saddleMatirials, SaddleNo, "SaddleChangerMenu", "saddleMatirials", true);
}

void SaddleChangerMenu::SetReins() {
    // Read once so both lists get the same index.
    const int reins = ReinsNo;
    showOneLook(reinsAMatirials, reins, "SaddleChangerMenu", "reinsAMatirials", true);
    showOneLook(reinsBMatirials, reins, "SaddleChangerMenu", "reinsBMatirials", true);
}

void SaddleChangerMenu::RaceHorse(int value) {
    // Stored values stay unchanged. With ReinsNo 3 and SaddleNo -1, RaceHorse(2) shows only
    // saddleMatirials[2].
    if (ReinsNo == kNone) {
        showLook(reinsAMatirials, value, "SaddleChangerMenu", "reinsAMatirials");
        showLook(reinsBMatirials, value, "SaddleChangerMenu", "reinsBMatirials");
    }
    if (SaddleNo == kNone) showLook(saddleMatirials, value, "SaddleChangerMenu", "saddleMatirials");
}

}  // namespace game
