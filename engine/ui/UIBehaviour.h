#pragma once
// Base of UI components that answer pointers. The event system sends each hook to the nearest
// element, from the one under the pointer up through its parents, whose class claims that kind of
// event (press, drag or scroll).
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class UIBehaviour : public Component {
public:
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    /// False while this element (or a canvas group above it) is not interactable.
    bool InteractableInHierarchy() const;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press ended: released (anywhere) or cancelled by leaving the element or by a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the element it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    /// Keyboard focus (input fields): gained on press, lost when another element is pressed.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    virtual bool interactableSelf() const { return true; }
};

}  // namespace engine
