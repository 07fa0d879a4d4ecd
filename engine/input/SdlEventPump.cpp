/*
 * Drains SDL's event queue and routes each event to the part of Input that gathers it: keys to the
 * keyboard state, pointers to the tracker, pad events to the gamepad, text and wheel to Input
 * itself. Values are translated on the way, codes to engine enums and positions to drawable
 * pixels. The mouse has two paths, chosen by whether the cursor is locked: view motion and
 * bindable keys, or a pointer for the UI. Controllers are opened and closed as their events
 * arrive, and the rest are closed before the controller subsystem shuts down.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Maps a physical key position to a Key, independent of the keyboard layout. Letters, 1 to 9 and
// F1 to F12 are consecutive in both enums, so an offset carries over: SDL_SCANCODE_D is 3 past A
// and gives Key::D. Reordering those runs in Key would break this.
Key FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(int(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(int(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(int(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // SDL places 0 after 9 while Key places Num0 before Num1, so 0 can't join the range above.
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            // Keys without a mapping become None, which KeyboardState::OnKey ignores.
            return Key::None;
    }
}

Key FromMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Key::MouseLeft;
        case SDL_BUTTON_RIGHT:
            return Key::MouseRight;
        case SDL_BUTTON_MIDDLE:
            return Key::MouseMiddle;
        default:
            // Extra mouse buttons become None too and are dropped by OnKey.
            return Key::None;
    }
}

/// Window points to drawable pixels (they differ on high-density displays).
glm::vec2 PixelScale(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return {1, 1};
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // A window without a size falls back to scale 1, which also avoids dividing by zero.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {1, 1};
    // A window 800 points wide with 1600 drawable pixels gives 2, so a click at x 100 lands on
    // pixel 200.
    return {float(pw) / float(w), float(ph) / float(h)};
}

glm::vec2 DrawableSize(Uint32 windowId) {
    // An event that carries no window id is measured against the window with keyboard focus; with
    // no window at all the size is zero.
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetKeyboardFocus();
    int pw = 0, ph = 0;
    if (window) SDL_GL_GetDrawableSize(window, &pw, &ph);
    return {float(pw), float(ph)};
}

// Gives no value for an axis the engine has no name for, and HandleController then skips the
// event.
std::optional<GamepadAxis> FromControllerAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// Buttons outside this list give no value and are ignored by HandleController.
std::optional<GamepadButton> FromControllerButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Runs whenever a Controller leaves the list, so erasing an entry is enough to close the device.
void SdlEventPump::CloseController::operator()(_SDL_GameController* c) const {
    SDL_GameControllerClose(c);
}

bool SdlEventPump::VideoRunning() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

SdlEventPump::SdlEventPump(Input& input) : input_(input) {
    // Touches are pointers of their own; SDL must not turn them into mouse clicks as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A failure here is only logged, and keyboard, mouse and touch go on working. The flag records
    // whether the destructor has an initialisation to balance.
    controllerSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllerSubsystem_) Log::InfoF("Input: no game controller support (", SDL_GetError(), ")");
    // SDL may start with text input already on; it stays off until SetTextInput asks for it.
    SDL_StopTextInput();
}

SdlEventPump::~SdlEventPump() {
    // The handles must be closed while the controller subsystem is still running, so the list is
    // emptied by hand instead of being left to member destruction, which comes after this body.
    controllers_.clear();
    if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlEventPump::Poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // Reading the flag also clears it, so a quit request is reported by one Poll and not repeated
    // by the next.
    return std::exchange(quit_, false);
}

void SdlEventPump::SetRelativeMouse(bool on) {
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void SdlEventPump::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlEventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL also sends key-down events for auto-repeat; they are passed on as they are,
            // because OnKey drops a state that hasn't changed.
            input_.keyboard().OnKey(FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            input_.AddText(e.text.text);
            break;
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of smooth wheels and touchpads, which the
            // integer fields would lose.
            input_.AddWheel({e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleTouch(e);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleController(e);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Going to the background is handled like losing window focus.
            input_.OnFocusChanged(false);
            break;
        default:
            break;
    }
}

void SdlEventPump::HandleMouse(const SDL_Event& e) {
    // Drops mouse events that SDL made from touches, which would otherwise count a finger twice.
    // Motion and button events keep this field at the same place in the union, so one check serves
    // both.
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    if (input_.cursorLocked()) {
        // A locked cursor turns the view; its buttons are keys the bindings can use.
        if (e.type == SDL_MOUSEMOTION)
            input_.keyboardMouse().OnMouseMotion({float(e.motion.xrel), float(e.motion.yrel)});
        else
            input_.keyboard().OnKey(FromMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        // While locked, nothing reaches the pointer tracker, so the mouse pointer stays where it
        // was last seen.
        return;
    }
    PointerTracker& pointers = input_.pointerTracker();
    if (e.type == SDL_MOUSEMOTION) {
        pointers.Move(PointerTracker::kMouseId,
                      glm::vec2(e.motion.x, e.motion.y) * PixelScale(e.motion.windowID));
        return;
    }
    // Only the left button presses the UI pointer; the others do nothing while the cursor is free.
    if (e.button.button != SDL_BUTTON_LEFT) return;
    const glm::vec2 at = glm::vec2(e.button.x, e.button.y) * PixelScale(e.button.windowID);
    if (e.type == SDL_MOUSEBUTTONDOWN)
        pointers.Down(PointerTracker::kMouseId, at);
    else
        pointers.Up(PointerTracker::kMouseId, at);
}

void SdlEventPump::HandleTouch(const SDL_Event& e) {
    // SDL gives finger positions as fractions of the window, so they are multiplied by the full
    // drawable size: 0.5 on a 1920 pixel width gives 960.
    const glm::vec2 at = glm::vec2(e.tfinger.x, e.tfinger.y) * DrawableSize(e.tfinger.windowID);
    const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
    PointerTracker& pointers = input_.pointerTracker();
    if (e.type == SDL_FINGERDOWN)
        pointers.Down(id, at);
    else if (e.type == SDL_FINGERUP)
        pointers.Up(id, at);
    else
        pointers.Move(id, at);
}

void SdlEventPump::HandleController(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // SDL sends this event for pads already plugged in at startup as well, so no separate scan
        // is needed. Here the event's number is a device index, as the open call expects; a pad
        // that fails to open is skipped.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.emplace_back(c);
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        std::erase_if(controllers_, [&](const Controller& c) {
            // On removal the event carries an instance id instead of an index, so each open pad is
            // asked for its own.
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == e.cdevice.which;
        });
        // An unplugged pad sends no more releases, so its last stick and button state must not
        // linger. The gamepad state is shared by every pad, and the others' state is cleared with
        // it.
        input_.gamepad().Reset();
    } else if (e.type == SDL_CONTROLLERAXISMOTION) {
        // SDL reports axes as 16-bit integers; dividing makes 32767 exactly 1 and 16384 about 0.5.
        if (auto axis = FromControllerAxis(e.caxis.axis))
            input_.gamepad().OnAxis(*axis, e.caxis.value / 32767.0f);
    } else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
        // Start acts as the Escape key, the same key the Android back button arrives as, so it
        // goes to the keyboard and not to the gamepad.
        input_.keyboard().OnKey(Key::Escape, e.type == SDL_CONTROLLERBUTTONDOWN);
    } else if (auto button = FromControllerButton(e.cbutton.button)) {
        input_.gamepad().OnButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
    }
}

void SdlEventPump::HandleWindow(const SDL_Event& e) {
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.OnFocusChanged(false);
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input_.OnFocusChanged(true);
}

}  // namespace engine
