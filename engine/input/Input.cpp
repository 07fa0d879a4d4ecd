/*
 * Collects device events and merges the input sources into one state per frame. BeginFrame polls
 * events, publishes the pending wheel and text, and calls Merge; the name-based reads then see the
 * same values until the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/SdlEventPump.h"

namespace engine {

Input::Input() = default;
Input::~Input() = default;

Input& Input::Current() {
    return *Engine::Current().GetKit<Input>();
}

template <class Id>
std::optional<Id> Input::Lookup(std::optional<Id> id, std::string_view name) {
    // emplace succeeds only the first time a name is seen, so a read repeated every frame logs
    // once.
    if (!id && reportedNames_.emplace(name).second)
        Log::ErrorF("Input: no axis or button named \"", name, "\"");
    return id;
}

float Input::GetAxis(std::string_view name) {
    Input& in = Current();
    auto axis = in.Lookup(AxisFromName(name), name);
    return axis ? in.axis(*axis) : 0.0f;
}

bool Input::GetButton(std::string_view name) {
    Input& in = Current();
    auto b = in.Lookup(ButtonFromName(name), name);
    return b && in.button(*b);
}

bool Input::GetButtonDown(std::string_view name) {
    Input& in = Current();
    auto b = in.Lookup(ButtonFromName(name), name);
    return b && in.buttonDown(*b);
}

bool Input::GetButtonUp(std::string_view name) {
    Input& in = Current();
    auto b = in.Lookup(ButtonFromName(name), name);
    return b && in.buttonUp(*b);
}

void Input::LoadBindings(const std::string& path) {
    keyboardMouse_.SetBindings(InputBindings::Load(path));
}

void Input::SetCursorLocked(bool locked) {
    cursorLocked_ = locked;
    if (pump_) pump_->SetRelativeMouse(locked);
}

void Input::StartTextInput() {
    textInput_ = true;
    if (pump_) pump_->SetTextInput(true);
}

void Input::StopTextInput() {
    textInput_ = false;
    if (pump_) pump_->SetTextInput(false);
}

void Input::OnFocusChanged(bool focused) {
    if (focused && !focus_) ++focusReturns_;
    focus_ = focused;
    if (focused) return;
    // A key released while another window has focus may never be reported here, and would
    // otherwise stay held.
    keyboard_.ReleaseAll();
    pointers_.CancelAll();
    gamepad_.Reset();
}

void Input::Attach(Engine& engine) {
    engine_ = &engine;
    if (SdlEventPump::VideoRunning()) pump_ = std::make_unique<SdlEventPump>(*this);
}

void Input::BeginFrame() {
    // Polling comes first so that new events join this frame. pump_ is created only in Attach,
    // after engine_ is set.
    if (pump_ && pump_->Poll()) engine_->RequestQuit();
    keyboard_.BeginFrame();
    pointers_.BeginFrame();
    wheel_ = std::exchange(pendingWheel_, {0, 0});
    text_ = std::exchange(pendingText_, {});
    Merge();
}

void Input::Merge() {
    InputContribution frame;
    frame.unscaledDeltaTime = engine_ ? engine_->clock().unscaledDeltaTime : 0.0f;
    for (InputSource* source :
         std::initializer_list<InputSource*>{&keyboardMouse_, &gamepad_, &touch_, &scripted_})
        source->Contribute(frame);
    // Keyboard and stick together can add up to 2, so movement is cut back to 1. Look axes are
    // amounts of motion and stay uncut.
    for (VirtualAxis move : {VirtualAxis::Horizontal, VirtualAxis::Vertical}) {
        float& v = frame.axes[static_cast<int>(move)];
        v = std::clamp(v, -1.0f, 1.0f);
    }
    axes_ = frame.axes;
    // Must precede the new held_, as the down and up reads compare the two. A button that is only
    // tapped reads down this frame and up the next.
    wasHeld_ = held_;
    held_ = frame.held | frame.tapped;
}

}  // namespace engine
