/*
 * Each setter stores the new state before ApplyTint picks one colour from it, with disabled taking
 * precedence over pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a press in progress, so enabling the control again does not bring back the pressed
    // tint.
    if (!on) pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->SetTint(!InteractableInHierarchy() ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

}  // namespace engine
