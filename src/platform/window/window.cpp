/*
 * Opens a window with an OpenGL 3.3 core context through SDL, and turns SDL's events into calls on
 * Input. open() builds the Window step by step and leaves a half-built one to the destructor.
 * pumpEvents() then drains SDL's queue: input events are translated by the helpers at the top and
 * go straight to Input, while quit, resize and focus changes return to the caller as flags.
 * Positions reach Input in drawable pixels from the bottom-left.
 */
#include "platform/window/window.h"

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/window/raster_threads.h"

#include <SDL.h>

#include <cstdlib>
#include <map>

namespace platform {
namespace {

// Letters, 1 to 9 and F1 to F12 are mapped by their offset in SDL's runs: SDL_SCANCODE_C is 2 past
// A, so it becomes Key::A + 2. Key must keep these runs in the same order. Scancodes name places
// on the keyboard, not the layout's letters.
Key keyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_AC_BACK: return Key::Escape;  // a phone's back button
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::Unknown;
    }
}

// Face buttons are named by place, so SDL's A is the lower one. On false, out is not set and must
// not be read.
bool gamepadButtonOf(Uint8 button, GamepadButton& out) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DPadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DPadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DPadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DPadRight; return true;
    default: return false;
    }
}

// The caller multiplies the raw value by sign, which makes up positive on both sticks. On false,
// out is not set.
bool gamepadAxisOf(Uint8 axis, GamepadAxis& out, float& sign) {
    sign = 1;
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; sign = -1; return true;  // SDL's +Y is down
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; sign = -1; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
    }
}

}  // namespace

// What a Window holds of SDL. The pointers are raw and closed by ~Window; window or context is
// null when open() failed before making it.
struct Window::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::map<SDL_FingerID, int> fingers;  // SDL's finger ids to pointer ids from 1
    std::map<SDL_JoystickID, SDL_GameController*> controllers;

    // A point in window coordinates (+Y down) to drawable pixels from the bottom-left.
    glm::vec2 toScreen(float x, float y) const {
        // On a high-density display the drawable has more pixels than the window has units. With a
        // window of 800 × 600 and a drawable of 1600 × 1200, the point (100, 50) becomes (200,
        // 1200 - 100) = (200, 1100).
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
        return {x * sx, static_cast<float>(dh) - y * sy};
    }
    // SDL gives finger positions as fractions of the window from its top-left, so only the
    // drawable size is needed.
    glm::vec2 fingerToScreen(float nx, float ny) const {
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {nx * static_cast<float>(dw), (1 - ny) * static_cast<float>(dh)};
    }
    // Returns a known finger's id, or gives a new finger the lowest free one. With 1 and 2 down
    // and 1 lifted, the next finger gets 1 again.
    int pointerOf(SDL_FingerID finger) {
        auto it = fingers.find(finger);
        if (it != fingers.end()) return it->second;
        int id = 1;
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (const auto& [f, p] : fingers) taken = taken || p == id;
            if (!taken) break;
        }
        fingers[finger] = id;
        return id;
    }
};

Window::~Window() {
    // Without sdl_ nothing was started. Otherwise open() is undone in reverse, the context before
    // its window and the subsystems last; the checks cover an open() that stopped half way.
    if (!sdl_) return;
    for (auto& [id, controller] : sdl_->controllers) SDL_GameControllerClose(controller);
    if (sdl_->context) SDL_GL_DeleteContext(sdl_->context);
    if (sdl_->window) SDL_DestroyWindow(sdl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// Returns why the display cannot be used, or an empty string when it can. SDL counts subsystem
// starts, so this trial start and stop does not close the video of an open Window.
std::string Window::displayProblem() {
#if defined(__linux__)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("the display cannot be opened: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {};
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    adviseSoftwareRasterThreads();
    // These two hints stop SDL from making mouse events out of touches and touches out of mouse
    // events, which would report one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("the display cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    // Set as soon as the subsystems are up, so that the failed returns below shut them down
    // through the destructor.
    window->sdl_ = std::make_unique<Sdl>();
    // The attributes must come before the window is made, since SDL picks its pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->sdl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.width, options.height, flags);
    if (!window->sdl_->window) {
        error = std::string("the window cannot be made: ") + SDL_GetError();
        return nullptr;  // the destructor closes SDL's video again
    }
    window->sdl_->context = SDL_GL_CreateContext(window->sdl_->window);
    if (!window->sdl_->context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval set below applies to the current context, so this comes first.
    SDL_GL_MakeCurrent(window->sdl_->window, window->sdl_->context);
    // Until the player touches something else, a desktop without a touch screen plays
    // with the keyboard and mouse.
    Input::setControlScheme(SDL_GetNumTouchDevices() > 0 ? ControlScheme::Touch : ControlScheme::KeyboardMouse);
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        log::info("vsync is not available here; frames are not paced by the display");
    return window;
}

// Handles everything queued. The flags tell that something happened, not how often or in what
// order: three resizes give one resized.
WindowEvents Window::pumpEvents() {
    WindowEvents events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: events.quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.resized = true;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focusLost = true;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focusGained = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // Skipping repeats keeps a held F11 from flipping the window back and forth. The key
            // still goes on to Input.
            if (down && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) toggleFullscreen();
            if (!e.key.repeat) Input::setKey(keyOf(e.key.keysym.scancode), down);
            if (down) Input::setControlScheme(ControlScheme::KeyboardMouse);
            break;
        }
        case SDL_MOUSEMOTION: Input::moveMouse(sdl_->toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Moved first, so the press or release lands where it happened and not at the last
            // motion seen.
            Input::moveMouse(sdl_->toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            // Left is 0 and right is 1; the middle and any extra buttons share 2.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::setMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            // A mouse event that SDL made from a touch must not switch the scheme away from touch.
            if (e.button.which != SDL_TOUCH_MOUSEID) Input::setControlScheme(ControlScheme::KeyboardMouse);
            break;
        }
        case SDL_FINGERDOWN:
            Input::pointerDown(sdl_->pointerOf(e.tfinger.fingerId), sdl_->fingerToScreen(e.tfinger.x, e.tfinger.y));
            Input::setControlScheme(ControlScheme::Touch);
            break;
        case SDL_FINGERMOTION: Input::pointerMove(sdl_->pointerOf(e.tfinger.fingerId), sdl_->fingerToScreen(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP:
            Input::pointerUp(sdl_->pointerOf(e.tfinger.fingerId), sdl_->fingerToScreen(e.tfinger.x, e.tfinger.y));
            // Comes after pointerUp, which still needs the id; erasing frees it for another
            // finger.
            sdl_->fingers.erase(e.tfinger.fingerId);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, but in the removal event it is an instance id, so the
            // pad is stored under its instance id.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                sdl_->controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
                Input::setControlScheme(ControlScheme::Gamepad);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = sdl_->controllers.find(e.cdevice.which); it != sdl_->controllers.end()) {
                SDL_GameControllerClose(it->second);
                sdl_->controllers.erase(it);
                // Falls back only when the last pad is gone and the gamepad scheme was in use; a
                // player on touch or keys is left alone.
                if (sdl_->controllers.empty() && Input::controlScheme() == ControlScheme::Gamepad)
                    Input::setControlScheme(SDL_GetNumTouchDevices() > 0 ? ControlScheme::Touch
                                                                         : ControlScheme::KeyboardMouse);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton button;
            if (gamepadButtonOf(e.cbutton.button, button)) Input::setButton(button, e.type == SDL_CONTROLLERBUTTONDOWN);
            if (e.type == SDL_CONTROLLERBUTTONDOWN) Input::setControlScheme(ControlScheme::Gamepad);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis axis;
            float sign = 1;
            // Scales SDL's 16-bit value to about -1 to 1: the left stick pushed fully up reads
            // -32768, and a sign of -1 makes that about +1. Axis motion leaves the control scheme
            // as it is.
            if (gamepadAxisOf(e.caxis.axis, axis, sign))
                Input::setGamepadAxis(axis, sign * static_cast<float>(e.caxis.value) / 32767.0f);
            break;
        }
        default: break;
        }
    }
    // Done after the loop, so input from the same batch, even what followed the focus event, comes
    // before the reset.
    if (events.focusLost) Input::reset();
    return events;
}

void Window::swapBuffers() { SDL_GL_SwapWindow(sdl_->window); }

// This flag includes the plain fullscreen bit, so either kind of fullscreen counts.
bool Window::isFullscreen() const { return (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::toggleFullscreen() { SDL_SetWindowFullscreen(sdl_->window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
    return {w, h};
}

}  // namespace platform
