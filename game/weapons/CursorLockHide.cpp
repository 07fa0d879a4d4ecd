#include "game/weapons/CursorLockHide.h"

#include "engine/input/Input.h"

namespace {

/// A captured pointer is a hidden one: the window stops drawing it.
void Capture() {
    engine::Input& input = engine::Input::Current();
    if (!input.cursorLocked()) input.SetCursorLocked(true);
}

}  // namespace

void CursorLockHide::Start() {
    Capture();
}

void CursorLockHide::Update() {
    // Something else (a pause screen, the window losing focus) may have let it go.
    Capture();
}
