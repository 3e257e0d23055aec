/*
 * Raises onPickedUp once, at the first contact with a collider whose object carries collectorTag.
 */
#include "platform/character/pickup.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"

namespace platform {

void Pickup::onContactBegin(Collider& other) {
    if (collected_ || !isActiveAndEnabled() || !other.gameObject().compareTag(collectorTag)) return;
    // Set before the event, so a contact caused by a listener cannot collect twice.
    collected_ = true;
    onPickedUp.invoke(this);
}

void Pickup::registerType(Registry& registry) {
    registry.component<Pickup>("Pickup")
        .field("collectorTag", &Pickup::collectorTag)
        .field("onPickedUp", &Pickup::onPickedUp);
}

}  // namespace platform
