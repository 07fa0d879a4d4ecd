/*
 * Passes the held state to the virtual touch input only when it changes.
 */
#include "engine/ui/TouchButton.h"

#include "engine/input/Input.h"

namespace engine {

void TouchButton::Set(bool held) {
    if (held == held_) return;
    held_ = held;
    Input::Current().touch().SetButton(button, held);
}

}  // namespace engine
