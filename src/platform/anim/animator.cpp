/*
 * Keeps the name of the current state, counts its starts and looks parameters up by hashed name.
 * Until play() has accepted a state, the current one is worked out from the default name and the
 * list at each call, so a change to those shows at once. setInteger() leads into play() when its
 * id is the hash of the state parameter's name.
 */
#include "platform/anim/animator.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"

#include <algorithm>
#include <cstdint>

namespace platform {

int Animator::stringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

const std::string& Animator::defaultStateName() const {
    static const std::string none;
    if (!defaultState.empty()) return defaultState;
    return states.empty() ? none : states.front();
}

const std::string& Animator::currentState() const { return played_ ? current_ : defaultStateName(); }

bool Animator::hasState(std::string_view state) const {
    if (states.empty()) return true;
    return state == defaultState || std::find(states.begin(), states.end(), state) != states.end();
}

void Animator::play(std::string_view state) {
    if (!hasState(state)) {
        log::warning("'{}' has no animator state '{}'; it stays in '{}'", gameObject().path(), state, currentState());
        return;
    }
    // The name is copied into a new string first, since the view may look into current_ itself, as
    // in play(currentState()).
    current_ = std::string(state);
    played_ = true;
    ++playCount_;
}

void Animator::setInteger(int id, int value) {
    // Stored before the checks, so a number outside the list still reads back though the state
    // stays.
    integers_[id] = value;
    if (stateParameter.empty() || id != stringToHash(stateParameter)) return;
    if (value < 0 || value >= static_cast<int>(states.size())) return;
    const std::string& picked = states[static_cast<std::size_t>(value)];
    if (picked != currentState()) play(picked);
}

int Animator::getInteger(int id) const {
    auto it = integers_.find(id);
    return it == integers_.end() ? 0 : it->second;
}

float Animator::getFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::getBool(int id) const {
    auto it = bools_.find(id);
    return it != bools_.end() && it->second;
}

}  // namespace platform
