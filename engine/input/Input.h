#pragma once
// The input kit: virtual axes and buttons merged from keyboard and mouse, game controllers, the
// on-screen touch controls and a scripted source; raw keys; mouse and touch pointers, wheel and
// typed text for the UI. Read it like Unity's Input class:
//   if (engine::Input::GetButtonDown("Jump")) …;  float turn = engine::Input::GetAxis("Mouse X");
// Look axes ("Mouse X", "Mouse Y") are in units where one unit at the game's look sensitivity 6 turns
// the view 6 degrees: 10 mouse pixels, 20 reference pixels of touch drag (see TouchLookZone), or a
// right stick held fully for 1/30 s make one unit.
//
// With SDL's video subsystem running this kit owns the SDL event pump (BeginFrame polls every event;
// SDL_QUIT asks the engine to quit). Without it (headless) only the scripted source and the pointers
// fed from code exist. Events and scripted changes made between two frames belong to the next one.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Kit.h"
#include "engine/input/GamepadSource.h"
#include "engine/input/InputTypes.h"
#include "engine/input/KeyboardMouseSource.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/PointerTracker.h"
#include "engine/input/VirtualInputSource.h"

namespace engine {

class SdlEventPump;

class Input final : public Kit {
public:
    Input();
    ~Input() override;

    static Input& Current();

    // Unity-style reads by name; an unknown name logs one error and reads as 0 / false.
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool GetKey(Key key) { return Current().keyboard_.held(key); }
    static bool GetKeyDown(Key key) { return Current().keyboard_.pressed(key); }
    static bool GetKeyUp(Key key) { return Current().keyboard_.released(key); }
    static std::span<const PointerState> pointers() { return Current().pointers_.pointers(); }
    /// Wheel movement this frame (y positive away from the user).
    static glm::vec2 mouseScrollDelta() { return Current().wheel_; }
    /// Text typed this frame (UTF-8).
    static const std::string& inputString() { return Current().text_; }

    float axis(VirtualAxis a) const { return axes_[static_cast<int>(a)]; }
    bool button(VirtualButton b) const { return held_.test(static_cast<int>(b)); }
    bool buttonDown(VirtualButton b) const { return held_.test(static_cast<int>(b)) && !wasHeld(b); }
    bool buttonUp(VirtualButton b) const { return !held_.test(static_cast<int>(b)) && wasHeld(b); }

    /// Set from code: tests and autoplay.
    VirtualInputSource& scripted() { return scripted_; }
    /// Set by the on-screen touch controls.
    VirtualInputSource& touch() { return touch_; }
    KeyboardMouseSource& keyboardMouse() { return keyboardMouse_; }
    GamepadSource& gamepad() { return gamepad_; }
    KeyboardState& keyboard() { return keyboard_; }
    PointerTracker& pointerTracker() { return pointers_; }
    void AddWheel(glm::vec2 delta) { pendingWheel_ += delta; }
    void AddText(std::string_view utf8) { pendingText_ += utf8; }

    /// Read `input.json` from the data directory (see InputBindings).
    void LoadBindings(const std::string& path);
    /// Locked: the mouse turns the view and its buttons are keys; unlocked: it is a UI pointer.
    void SetCursorLocked(bool locked);
    bool cursorLocked() const { return cursorLocked_; }
    /// Ask for text (shows the on-screen keyboard where the platform has one).
    void StartTextInput();
    void StopTextInput();
    bool textInputActive() const { return textInput_; }
    /// The window has keyboard focus; losing it releases every key and pointer.
    bool hasFocus() const { return focus_; }
    /// How many times the window got its focus back: a mission that sees this change pauses.
    int focusReturns() const { return focusReturns_; }
    void OnFocusChanged(bool focused);

    void Attach(Engine& engine) override;
    void BeginFrame() override;

private:
    bool wasHeld(VirtualButton b) const { return wasHeld_.test(static_cast<int>(b)); }
    void Merge();
    template <class Id>
    std::optional<Id> Lookup(std::optional<Id> id, std::string_view name);

    Engine* engine_ = nullptr;
    KeyboardState keyboard_;
    PointerTracker pointers_;
    VirtualInputSource scripted_, touch_;
    KeyboardMouseSource keyboardMouse_{keyboard_};
    GamepadSource gamepad_;
    std::unique_ptr<SdlEventPump> pump_;
    std::array<float, kAxisCount> axes_{};
    std::bitset<kButtonCount> held_, wasHeld_;
    glm::vec2 wheel_{0}, pendingWheel_{0};
    std::string text_, pendingText_;
    std::unordered_set<std::string> reportedNames_;
    bool cursorLocked_ = false;
    bool textInput_ = false;
    bool focus_ = true;
    int focusReturns_ = 0;
};

}  // namespace engine
