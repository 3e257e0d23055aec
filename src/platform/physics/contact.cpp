/*
 * Passes one trigger contact to the live components of both objects, the trigger's side first, and
 * drops the second half if a handler ended either collider.
 */
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"

namespace platform {

void deliverContact(Collider& trigger, Collider& other, ContactPhase phase) {
    auto tell = [phase](GameObject& object, Collider& with) {
        if (!object.activeInHierarchy() || object.isDestroyRequested()) return;
        // Goes by index and reads the size afresh, since a handler may change the list during the
        // loop.
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& c = *object.components()[i];
            if (!c.isAlive()) continue;
            switch (phase) {
            case ContactPhase::Begin: c.onContactBegin(with); break;
            case ContactPhase::Stay: c.onContactStay(with); break;
            case ContactPhase::End: c.onContactEnd(with); break;
            }
        }
    };
    Ref<Collider> otherRef(other);
    Ref<Collider> triggerRef(trigger);
    tell(trigger.gameObject(), other);
    if (otherRef && triggerRef) tell(other.gameObject(), trigger);
}

}  // namespace platform
