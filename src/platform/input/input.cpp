/*
 * Turns raw device events into state the game can poll. The backend calls beginFrame() first and
 * then feeds events; the setters record what is held and what changed, and the getters only read
 * that. The mouse's left button doubles as pointer 0, so it passes through the same pointer
 * functions as fingers, which keep the touch list and forward to PointerRouter. A press is offered
 * to the press filter first, and a pointer it takes is ignored by those functions until released.
 */
#include "platform/input/input.h"

#include "platform/input/joystick.h"
#include "platform/input/pointer_router.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

namespace platform {
namespace {

constexpr auto kKeys = static_cast<std::size_t>(Key::Count);
constexpr auto kButtons = static_cast<std::size_t>(GamepadButton::Count);
constexpr auto kAxes = static_cast<std::size_t>(GamepadAxis::Count);

struct State {
    std::array<bool, kKeys> keys{}, keysDown{}, keysUp{};
    std::array<bool, kButtons> buttons{}, buttonsDown{};
    std::array<float, kAxes> axes{};
    std::array<bool, 3> mouse{}, mouseDown{};
    glm::vec2 mousePosition{0};
    bool mouseKnown = false;
    float freeDragX = 0;  // sideways pointer movement no widget holds, this frame
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> unknownAxes;
    std::set<int> pressesTaken;  // pointers whose press the filter took, until released
};



State& state() {
    static State s;
    return s;
}

Input::PressFilter& pressFilter() {
    static Input::PressFilter filter;
    return filter;
}

// True when the filter takes a press at this point; the pointer is then its until let go.
bool takenByFilter(int id, glm::vec2 position) {
    // An empty std::function would throw if called, so its presence is tested first.
    if (!pressFilter() || !pressFilter()(position)) return false;
    state().pressesTaken.insert(id);
    return true;
}

bool isTaken(int id) { return state().pressesTaken.count(id) != 0; }

// A value past the end, Key::Count included, is mapped to the last entry, so the arrays are never
// overrun.
std::size_t index(Key k) { return std::min(static_cast<std::size_t>(k), kKeys - 1); }
std::size_t index(GamepadButton b) { return std::min(static_cast<std::size_t>(b), kButtons - 1); }

float stick(GamepadAxis axis) {
    const float v = state().axes[static_cast<std::size_t>(axis)];
    // Values outside the dead zone are not rescaled: 0.15 reads as 0, while 0.25 stays 0.25.
    return std::abs(v) < Input::kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

float keyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    const State& s = state();
    const bool neg = s.keys[index(negative)] || s.keys[index(negativeAlt)];
    const bool pos = s.keys[index(positive)] || s.keys[index(positiveAlt)];
    // Opposite keys held together cancel out to 0.
    return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

// Whichever source is pushed furthest.
float strongest(std::initializer_list<float> values) {
    // The comparison is strict, so on a tie the earlier source wins: {1, -1, 0.5} gives 1.
    float best = 0;
    for (float v : values)
        if (std::abs(v) > std::abs(best)) best = v;
    return best;
}

float joystickAxis(int component) {
    float best = 0;
    for (const Joystick* j : Joystick::enabledJoysticks()) {
        const float v = j->value()[component];
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

// The pointer goes into the touches vector, so it must not be used after a touch is added or
// erased.
Touch* findTouch(int id) {
    for (Touch& t : state().touches)
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace

bool Input::getKey(Key key) { return state().keys[index(key)]; }
bool Input::getKeyDown(Key key) { return state().keysDown[index(key)]; }
bool Input::getKeyUp(Key key) { return state().keysUp[index(key)]; }
bool Input::getButton(GamepadButton button) { return state().buttons[index(button)]; }
bool Input::getButtonDown(GamepadButton button) { return state().buttonsDown[index(button)]; }

float Input::getAxis(std::string_view name) {
    if (name == "Horizontal")
        return strongest({keyAxis(Key::A, Key::Left, Key::D, Key::Right), stick(GamepadAxis::LeftX), joystickAxis(0)});
    if (name == "Vertical")
        return strongest({keyAxis(Key::S, Key::Down, Key::W, Key::Up), stick(GamepadAxis::LeftY), joystickAxis(1)});
    // Not limited to -1..1: a free movement of 30 pixels gives 3.0 before the stick is added.
    if (name == "Mouse X") return state().freeDragX * kMouseAxisPerPixel + stick(GamepadAxis::RightX);
    // insert() reports true only for a new name, which keeps a game that asks every frame from
    // flooding the log.
    if (state().unknownAxes.insert(std::string(name)).second)
        log::error("there is no input axis '{}' (there are Horizontal, Vertical and Mouse X)", name);
    return 0;
}

glm::vec2 Input::mousePosition() { return state().mousePosition; }
bool Input::getMouseButton(int button) { return button >= 0 && button < 3 && state().mouse[static_cast<std::size_t>(button)]; }
bool Input::getMouseButtonDown(int button) {
    return button >= 0 && button < 3 && state().mouseDown[static_cast<std::size_t>(button)];
}
const std::vector<Touch>& Input::touches() { return state().touches; }

// Clears the transitions but not what is held. It has to run before the frame's events are fed, or
// their transitions would be lost before the game reads them.
void Input::beginFrame() {
    State& s = state();
    s.keysDown.fill(false);
    s.keysUp.fill(false);
    s.buttonsDown.fill(false);
    s.mouseDown.fill(false);
    s.freeDragX = 0;
    for (Touch& t : s.touches) {
        t.delta = glm::vec2(0);
        t.began = false;
    }
}

void Input::setKey(Key key, bool down) {
    State& s = state();
    const std::size_t i = index(key);
    // Repeated reports of the same state are dropped, so a key repeat does not count as a new
    // press. A press and release within one frame leave both transitions set.
    if (s.keys[i] == down) return;
    s.keys[i] = down;
    (down ? s.keysDown : s.keysUp)[i] = true;
}

void Input::setButton(GamepadButton button, bool down) {
    State& s = state();
    const std::size_t i = index(button);
    if (down && !s.buttons[i]) s.buttonsDown[i] = true;
    s.buttons[i] = down;
}

void Input::setGamepadAxis(GamepadAxis axis, float value) {
    // NaN and infinity are dropped and the last good reading stays, because clamp would let NaN
    // through.
    if (!std::isfinite(value)) return;
    state().axes[std::min(static_cast<std::size_t>(axis), kAxes - 1)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::moveMouse(glm::vec2 position) {
    State& s = state();
    // The first known position has nothing to be measured from, so it adds no movement. With the
    // left button held, pointerMove() does the counting instead, which avoids counting twice.
    if (s.mouseKnown && !s.mouse[0]) s.freeDragX += position.x - s.mousePosition.x;
    s.mousePosition = position;
    s.mouseKnown = true;
    if (s.mouse[0]) pointerMove(0, position);
}

void Input::setMouseButton(int button, bool down) {
    if (button < 0 || button >= 3) return;
    State& s = state();
    const auto i = static_cast<std::size_t>(button);
    if (button == 0 && isTaken(0)) {  // the filter's press: only its release matters
        if (!down) s.pressesTaken.erase(0);
        return;
    }
    if (s.mouse[i] == down) return;
    // Asked before the button is recorded, so a press the filter takes never shows in
    // getMouseButton().
    if (button == 0 && down && takenByFilter(0, s.mousePosition)) return;
    s.mouse[i] = down;
    if (down) s.mouseDown[i] = true;
    if (button == 0) {
        if (down) pointerDown(0, s.mousePosition);
        else pointerUp(0, s.mousePosition);
    }
}

void Input::pointerDown(int id, glm::vec2 position) {
    State& s = state();
    // The mouse's own press was offered to the filter when its button went down.
    if (isTaken(id) || (id != 0 && takenByFilter(id, position))) return;
    // A second down for a pointer already held only moves it; the list keeps one entry per id.
    if (Touch* t = findTouch(id)) {
        t->position = position;
    } else {
        s.touches.push_back({id, position, glm::vec2(0), true});
    }
    if (Engine* engine = Engine::currentOrNull()) PointerRouter::pointerDown(*engine, id, position);
}

void Input::pointerMove(int id, glm::vec2 position) {
    if (isTaken(id)) return;
    Touch* t = findTouch(id);
    if (!t) return;
    // Measured before the position is overwritten. Deltas add up over the frame: moves of 3 and 4
    // pixels give 7.
    const glm::vec2 delta = position - t->position;
    t->delta += delta;
    t->position = position;
    if (Engine* engine = Engine::currentOrNull()) PointerRouter::pointerMove(*engine, id, position);
    // Checked after routing, so a drag that holds a slider or joystick does not also count towards
    // "Mouse X".
    if (!PointerRouter::isCaptured(id)) state().freeDragX += delta.x;
}

void Input::pointerUp(int id, glm::vec2 position) {
    State& s = state();
    // The release of a taken pointer ends the filter's hold and goes no further.
    if (s.pressesTaken.erase(id) != 0) return;
    if (!findTouch(id)) return;
    // The router hears of the release while the touch is still listed; the entry goes afterwards.
    if (Engine* engine = Engine::currentOrNull()) PointerRouter::pointerUp(*engine, id, position);
    std::erase_if(s.touches, [id](const Touch& t) { return t.id == id; });
}

void Input::setPressFilter(PressFilter filter) { pressFilter() = std::move(filter); }

namespace {
// The control scheme belongs to the device, not to a frame's state: reset() keeps it.
ControlScheme& scheme() {
    static ControlScheme current = ControlScheme::Touch;
    return current;
}
}  // namespace

ControlScheme Input::controlScheme() { return scheme(); }
void Input::setControlScheme(ControlScheme s) { scheme() = s; }

void Input::reset() {
    State& s = state();
    // The mouse position survives the reset, so the next move is measured from where the pointer
    // really was and does not jump from the origin. The press filter is kept outside State and
    // survives too.
    const glm::vec2 mouse = s.mousePosition;
    const bool known = s.mouseKnown;
    s = State{};
    s.mousePosition = mouse;
    s.mouseKnown = known;
    PointerRouter::reset();
}

}  // namespace platform
