#pragma once
// Animator: which animation state an object is in (by name) and the parameters its
// animations read. play() switches the state at once; a trigger stays set until it is
// reset or consumed. States are named by `states` (the first is the default) or by
// `defaultState`; with no states named, any name is accepted.
//
// The state is kept while the object is hidden: shown again, it is in the state it left.
// Playing the current state again starts it over: playCount() tells each start apart, so
// what follows the state (a model's pose, a screen fade) can begin again.
//
// Parameters live by id (stringToHash of the name); the name forms of the calls are the
// same parameters.

#include "platform/object/component.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Animator : public Component {
public:
    std::vector<std::string> states;
    std::string defaultState;
    // When set, the integer parameter of this name picks the state: setting it to n plays
    // the n-th of `states` (from 0) unless that is the current one; a number outside the
    // list keeps the state. A model viewer steps through the animations this way.
    std::string stateParameter;

    // An unknown state is a logged warning naming the object and the state, and the
    // current state stays.
    void play(std::string_view state);
    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    // How many times play() has started a state (the default state before any play is 0).
    unsigned playCount() const { return playCount_; }
    // Whether play() accepts the name.
    bool hasState(std::string_view state) const;

    static int stringToHash(std::string_view name);

    void setInteger(std::string_view name, int value) { setInteger(stringToHash(name), value); }
    void setInteger(int id, int value);
    int getInteger(std::string_view name) const { return getInteger(stringToHash(name)); }
    int getInteger(int id) const;

    void setFloat(std::string_view name, float value) { setFloat(stringToHash(name), value); }
    void setFloat(int id, float value) { floats_[id] = value; }
    float getFloat(std::string_view name) const { return getFloat(stringToHash(name)); }
    float getFloat(int id) const;

    void setBool(std::string_view name, bool value) { setBool(stringToHash(name), value); }
    void setBool(int id, bool value) { bools_[id] = value; }
    bool getBool(std::string_view name) const { return getBool(stringToHash(name)); }
    bool getBool(int id) const;

    void setTrigger(std::string_view name) { setTrigger(stringToHash(name)); }
    void setTrigger(int id) { triggers_.insert(id); }
    void resetTrigger(std::string_view name) { resetTrigger(stringToHash(name)); }
    void resetTrigger(int id) { triggers_.erase(id); }
    bool isTriggerSet(std::string_view name) const { return isTriggerSet(stringToHash(name)); }
    bool isTriggerSet(int id) const { return triggers_.contains(id); }
    // True, and the trigger is reset, when it was set.
    bool consumeTrigger(std::string_view name) { return consumeTrigger(stringToHash(name)); }
    bool consumeTrigger(int id) { return triggers_.erase(id) > 0; }

private:
    const std::string& defaultStateName() const;

    std::string current_;
    bool played_ = false;  // until the first play() the default state is current
    unsigned playCount_ = 0;
    std::unordered_map<int, int> integers_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, bool> bools_;
    std::unordered_set<int> triggers_;
};

}  // namespace platform
