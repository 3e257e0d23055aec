#pragma once
// MatChangerHorse: a model whose look is split over three parts (body, hair, tail), each
// wearing the part of the item selected in the shop for the current product type.

#include "platform/object/component.h"

#include <vector>

namespace game {

class MatChangerHorse : public platform::Component {
public:
    // One entry per item index each.
    std::vector<platform::Ref<platform::GameObject>> bodyMatirials;
    std::vector<platform::Ref<platform::GameObject>> hairsMaririals;
    std::vector<platform::Ref<platform::GameObject>> tailsMaririals;

    void start() override;
    void SetMat();
};

}  // namespace game
