#include "shop/mat_changer_horse.h"

#include "core/util.h"
#include "shop/looks.h"

namespace game {

void MatChangerHorse::start() { SetMat(); }

void MatChangerHorse::SetMat() {
    for (const auto* part : {&bodyMatirials, &hairsMaririals, &tailsMaririals})
        for (const auto& look : *part)
            if (look) look->setActive(false);
    const int selected = Util::selectedModel;
    showLook(bodyMatirials, selected, "MatChangerHorse", "bodyMatirials");
    showLook(hairsMaririals, selected, "MatChangerHorse", "hairsMaririals");
    showLook(tailsMaririals, selected, "MatChangerHorse", "tailsMaririals");
}

}  // namespace game
