#pragma once
// MatChanger: a character model that wears the look of the item selected in the shop for
// the current product type, and optionally shows that item's name.

#include "shop/products.h"
#include "platform/object/component.h"
#include "platform/ui/text.h"

#include <memory>
#include <vector>

namespace game {

class MatChanger : public platform::Component {
public:
    // One look per item index.
    std::vector<platform::Ref<platform::GameObject>> matirials;
    platform::Ref<platform::ui::Text> wolfName;
    std::vector<std::shared_ptr<Products>> products;

    void start() override;
    void SetMat();
};

}  // namespace game
