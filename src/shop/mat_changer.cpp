/*
 * Applies the shop's selected index to the model's looks at start and again on each SetMat call.
 */
#include "shop/mat_changer.h"

#include "core/util.h"
#include "platform/log/log.h"
#include "shop/looks.h"

namespace game {

void MatChanger::start() { SetMat(); }

void MatChanger::SetMat() {
    const int selected = Util::selectedModel;
    showOneLook(matirials, selected, "MatChanger", "matirials");
    // The name is optional, so without a label the product list may stay empty.
    if (!wolfName) return;
    if (selected < 0 || selected >= static_cast<int>(products.size()) || !products[selected]) {
        platform::log::error("MatChanger: there is no product {} to name", selected);
        return;
    }
    wolfName->setText(products[selected]->name);
}

}  // namespace game
