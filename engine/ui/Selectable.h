#pragma once
// Base of the controls the player presses: whether it responds, and the tint of its target graphic
// for the normal, pressed and disabled states (multiplied into the graphic's own colour).
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

struct ColorBlock {
    glm::vec4 normal{1};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public UIBehaviour {
public:
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  ///< defaults to the graphic on the same object

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool isPressed() const { return pressed_; }

    void Awake() override;
    bool HandlesPress() const override { return true; }
    /// Enter or the gamepad's A on the focused control: what a click or tap would do.
    virtual void OnSubmit() {}
    /// An arrow or the D-pad on the focused control; true when the control used it itself (a
    /// slider takes left and right), false to move the focus on.
    virtual bool OnFocusMove(glm::vec2 /*direction*/) { return false; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    /// Re-apply the tint (after a canvas group above changed interactable).
    void LateUpdate() override { ApplyTint(); }

protected:
    bool interactableSelf() const override { return interactable_; }
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
