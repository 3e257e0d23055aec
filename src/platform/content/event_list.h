#pragma once
// EventList: an ordered list of calls chosen in the scene (an operation on an object or a
// component, possibly with a fixed argument), plus listeners added by code. Raising it
// runs them in order; a call whose target is gone is skipped with a warning.

#include "platform/content/arg.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Component;
struct OperationInfo;

struct EventCall {
    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    Arg arg;
    bool passSender = false;  // the argument is the widget that raised the list
    std::string text;         // as written in the scene, for messages and saving
};

class EventList {
public:
    void invoke(Component* sender = nullptr) const;

    void addCall(EventCall call) { calls_.push_back(std::move(call)); }
    void addListener(std::function<void(Component* sender)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void removeAllListeners() { listeners_.clear(); }
    const std::vector<EventCall>& calls() const { return calls_; }
    std::size_t size() const { return calls_.size() + listeners_.size(); }

private:
    std::vector<EventCall> calls_;
    std::vector<std::function<void(Component*)>> listeners_;
};

}  // namespace platform
