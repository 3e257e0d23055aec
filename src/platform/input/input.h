#pragma once
// Input: what the player does with the keyboard, the mouse, touches and a gamepad, read
// by the game each frame. The desktop's SDL backend feeds it events; tests and scripted
// runs feed it the same calls. Transitions (pressed this frame, released this frame, the
// mouse's movement) last until beginFrame() starts the next frame.
//
// Axes: "Horizontal" and "Vertical" run from -1 to 1 and take whichever of the keyboard
// (A/D and the arrows, W/S and the arrows), the gamepad's left stick and the on-screen
// joysticks is pushed furthest; "Mouse X" is the pointer's sideways movement this frame
// (a tenth per pixel, from the mouse or a drag that no widget holds) plus the right
// stick.

#include <glm/glm.hpp>

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Space, Enter, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class GamepadButton { South, East, West, North, LeftShoulder, RightShoulder, Back, Start, LeftStick, RightStick,
                           DPadUp, DPadDown, DPadLeft, DPadRight, Count };
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What the player plays with, so texts can name the right controls: a phone's touch
// screen (the default, and the headless runs), a keyboard and mouse, or a gamepad.
enum class ControlScheme { Touch, KeyboardMouse, Gamepad };

struct Touch {
    int id = 0;  // 0 is the mouse
    glm::vec2 position{0};  // pixels from the bottom-left of the Screen
    glm::vec2 delta{0};     // movement this frame
    bool began = false;     // pressed this frame
};

class Input {
public:
    // Stick readings within this distance of the centre count as centred.
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr float kMouseAxisPerPixel = 0.1f;

    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);
    static bool getButton(GamepadButton button);
    static bool getButtonDown(GamepadButton button);
    // "Horizontal", "Vertical", "Mouse X"; another name is a logged error (once) and 0.
    static float getAxis(std::string_view name);

    static glm::vec2 mousePosition();
    static bool getMouseButton(int button);      // 0 left, 1 right, 2 middle
    static bool getMouseButtonDown(int button);
    // Pointers held down now: the mouse's left button and each finger on the screen.
    static const std::vector<Touch>& touches();

    static ControlScheme controlScheme();

    // --- fed by the backend (or a test) ---
    static void setControlScheme(ControlScheme scheme);
    static void beginFrame();
    static void setKey(Key key, bool down);
    static void setButton(GamepadButton button, bool down);
    static void setGamepadAxis(GamepadAxis axis, float value);  // sticks -1..1, +Y up
    static void moveMouse(glm::vec2 position);
    static void setMouseButton(int button, bool down);
    // A pointer (0 the mouse's left button, others fingers) goes down, moves or goes up;
    // these also reach the widgets through the pointer router.
    static void pointerDown(int id, glm::vec2 position);
    static void pointerMove(int id, glm::vec2 position);
    static void pointerUp(int id, glm::vec2 position);
    // Lets go of everything: keys, buttons, sticks, pointers (a lost focus, a new test).
    static void reset();

    // Something drawn over the game (an advert) that sees each press first: when it
    // returns true the press is its own — the pointer, its moves and its release never
    // reach the game or its widgets. None by default; an empty function removes it.
    using PressFilter = std::function<bool(glm::vec2 screenPoint)>;
    static void setPressFilter(PressFilter filter);
};

}  // namespace platform
