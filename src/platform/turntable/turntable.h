#pragma once
// Turntable: a 3D display stand for the shop. Its children (the models) stand on a circle
// around it, one every anglePerItem degrees, each facing out; the stand eases its turn
// toward a target every frame, so the model asked for comes round to the front (-Z, toward
// the camera). It turns back to the start, one model forward, or one model back.

#include "platform/object/component.h"

namespace platform {

class Registry;

class Turntable : public Component {
public:
    // Degrees between neighbouring models; 360 / the number of models closes the circle.
    float anglePerItem = 72;
    // Distance of the models from the centre; 0 leaves them where the scene put them.
    float radius = 2;
    // How fast the turn closes in on its target: the share of the rest covered in a
    // second is 1 - e^-turnSpeed.
    float turnSpeed = 6;
    // Degrees about the vertical axis: where the stand points now and where it heads.
    float angle = 0;
    float targetAngle = 0;

    void wake() override;
    void update() override;

    void TurnToStart() { targetAngle = 0; }
    void TurnForward() { targetAngle += anglePerItem; }
    void TurnBack() { targetAngle -= anglePerItem; }

    // Stands the models on the circle again (after models were added or removed).
    void arrange();

    static void registerType(Registry& registry);
};

}  // namespace platform
