/*
 * Dresses three parallel lists with one index: all are hidden first, then the same entry of each
 * is shown.
 */
#include "shop/mat_changer_horse.h"

#include "core/scene_references.h"
#include "core/util.h"
#include "shop/looks.h"

namespace game {

void MatChangerHorse::start() { SetMat(); }

void MatChangerHorse::SetMat() {
    hideAll(bodyMatirials, "MatChangerHorse", "bodyMatirials");
    hideAll(hairsMaririals, "MatChangerHorse", "hairsMaririals");
    hideAll(tailsMaririals, "MatChangerHorse", "tailsMaririals");
    const int selected = Util::selectedModel;
    // Each list is checked separately, so one that is too short logs an error while the others
    // still show.
    showLook(bodyMatirials, selected, "MatChangerHorse", "bodyMatirials");
    showLook(hairsMaririals, selected, "MatChangerHorse", "hairsMaririals");
    showLook(tailsMaririals, selected, "MatChangerHorse", "tailsMaririals");
}

}  // namespace game
