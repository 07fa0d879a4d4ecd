#include "content/HoldButton.h"

#include "game/mission/PlayerPickUpItemScript.h"

void HoldButton::OnPointerDown(const engine::PointerEvent&) {
    held_ = true;
    if (item) item->OnButtonDown();
}

void HoldButton::OnPointerUp(const engine::PointerEvent&) {
    held_ = false;
    if (item) item->OnButtonUp();
}

void HoldButton::OnDisable() {
    // A control taken away under the finger is let go.
    if (held_ && item) item->OnButtonUp();
    held_ = false;
}
