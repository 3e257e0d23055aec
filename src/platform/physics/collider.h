#pragma once
// Collider: a solid or trigger volume on a game object. Trigger contacts reach the
// components of both objects as onContactBegin/Stay/End with the other collider.

#include "platform/object/component.h"

namespace platform {

enum class ContactPhase { Begin, Stay, End };

class Collider : public Component {
public:
    bool isTrigger = false;
};

}  // namespace platform
