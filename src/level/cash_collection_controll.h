#pragma once
// CashCollectionControll: a burst of cash images on a reward panel. Shown, it spreads its
// images (its children) out, flies them one after another into the cash counter and pays
// an equal share of its amount for every image that arrives. The panel that owns it sets
// the amount before it shows it; it starts again from the beginning every time it is
// shown. An arrival starts the burst's coin sound unless it still plays or sound is off,
// and journals "sound coin".

#include "platform/object/component.h"
#include "platform/tween/tween.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

class CashCollectionControll : public platform::Component {
public:
    int index = 0;   // next image to spread out
    int index1 = 0;  // next image to send to the counter
    int index2 = 0;  // next image to retire on arrival
    float pricepercash = 0;
    // The burst's whole amount.
    float totalCash = 0;
    // The counter icon the images fly to; its parent is the counter that pulses.
    platform::Ref<platform::GameObject> TargetPosition;
    // Where every image starts.
    platform::Ref<platform::GameObject> StartingPosition;
    glm::vec3 Position2d{0};
    platform::SequenceHandle mySequence;

    void wake() override;
    void onEnable() override;
    void Deactive();

private:
    void MoveToTarget();
    void AnimateCashs();
    void retireImage();
    void pay();
    platform::GameObject* image(int i) const;

    // Where each image sits in the panel's layout, read before any flight moves it.
    std::vector<glm::vec3> laidOut_;
};

}  // namespace game
