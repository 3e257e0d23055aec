#pragma once
// PointerRouter: where presses of the mouse and taps of fingers go. A press reaches the
// top-most interactable widget under it — a button, a toggle, a slider or a joystick —
// found from the top of the draw order down. A shown, visible image that belongs to none
// of them (a panel over the menu) stops the search, so nothing behind a panel is pressed.
// A button clicks and a toggle flips when the pointer is let go over the widget it went
// down on; a slider follows the pointer while it is held; a joystick takes the drag.

#include "platform/object/ref.h"

#include <glm/glm.hpp>

#include <map>

namespace platform {

class Engine;
class GameObject;

class PointerRouter {
public:
    // The widget a press at this point would reach, or null.
    static GameObject* hitTest(Engine& engine, glm::vec2 screenPoint);

    static void pointerDown(Engine& engine, int pointer, glm::vec2 screenPoint);
    static void pointerMove(Engine& engine, int pointer, glm::vec2 screenPoint);
    static void pointerUp(Engine& engine, int pointer, glm::vec2 screenPoint);
    // The object a pointer is holding down, if any (the renderer darkens it).
    static bool isHeld(const GameObject& object);
    // Whether a widget took this pointer (then its drag is not "Mouse X").
    static bool isCaptured(int pointer);
    static void reset();
};

}  // namespace platform
