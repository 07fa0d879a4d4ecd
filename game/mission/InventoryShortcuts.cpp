/*
 * Turns keys, shoulder button and wheel into one slot request per frame and passes it to the
 * inventory. Number keys win over the shoulder button, and that over the wheel. A request made
 * while paused or too soon after the last switch is dropped, not queued.
 */
#include "game/mission/InventoryShortcuts.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/InGameInventoryHandlerScript.h"

namespace {

constexpr int kSlots = 3;

bool Paused() {
    return GP_UIManagerScript::instance && GP_UIManagerScript::instance->isGamePause;
}

}  // namespace

int InventoryShortcuts::Step(int by) const {
    // Adding kSlots keeps the remainder from going negative: one step back from slot 0 is (0 - 1 +
    // 3) % 3 = 2.
    return (inventory->selectedSlot() + by + kSlots) % kSlots;
}

int InventoryShortcuts::RequestedSlot() {
    using engine::Key;
    constexpr Key kSlotKeys[kSlots] = {Key::Num1, Key::Num2, Key::Num3};
    for (int slot = 0; slot < kSlots; ++slot)
        if (engine::Input::GetKeyDown(kSlotKeys[slot])) return slot;
    const bool shoulder = engine::Input::Current().gamepad().held(engine::GamepadButton::RightShoulder);
    // Only the change from up to down counts, so holding the button steps once.
    const bool shoulderPressed = shoulder && !shoulderWasDown_;
    shoulderWasDown_ = shoulder;
    if (shoulderPressed) return Step(1);
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (wheel > 0) return Step(-1);
    if (wheel < 0) return Step(1);
    return -1;
}

void InventoryShortcuts::Update() {
    if (!inventory) return;
    const int slot = RequestedSlot();
    if (slot < 0 || Paused() || engine::Time::time() < nextSwitch_) return;
    nextSwitch_ = engine::Time::time() + kSwitchSpacing;
    inventory->TakeSlot(slot);
}
