/*
 * Runs an event's calls and then its listeners, each group in the order it was added, and words
 * argument types for messages. A call's target is looked up again on each run, since the object
 * may have gone in the meantime.
 */
#include "platform/content/event_list.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"

namespace platform {

const char* argTypeName(ArgType type) {
    switch (type) {
    case ArgType::None: return "no argument";
    case ArgType::Bool: return "a bool";
    case ArgType::Int: return "a whole number";
    case ArgType::Float: return "a number";
    case ArgType::String: return "text";
    case ArgType::Object: return "an object";
    case ArgType::Component: return "a component";
    }
    return "?";
}

void EventList::invoke(Component* sender) const {
    // A call may change this list (a listener removing listeners); walk it by index.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const EventCall& call = calls_[i];
        Object* target = call.target.get();
        if (!target) {
            log::warning("{}: its target is gone; the call is skipped", call.text);
            continue;
        }
        if (call.passSender) {
            // An operation that takes an object gets the sender's game object; otherwise the
            // sender itself is passed as a component. A null sender becomes a null reference.
            Arg arg = call.operation->arg == ArgType::Object
                          ? Arg(Ref<GameObject>(sender ? &sender->gameObject() : nullptr))
                          : Arg(Ref<Component>(sender));
            call.operation->invoke(*target, arg);
        } else {
            call.operation->invoke(*target, call.arg);
        }
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // A copy, so the function stays alive while it runs even if it clears listeners_.
        auto listener = listeners_[i];
        listener(sender);
    }
}

}  // namespace platform
