/*
 * Drag distances add up on the mouse axes until LateUpdate zeroes them, so several drag events in
 * one frame are summed.
 */
#include "engine/ui/TouchLookZone.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TouchLookZone::Add(glm::vec2 pixels) {
    // At pixel scale 1.5 and sensitivity 1, 30 pixels of drag make one axis unit.
    const glm::vec2 units =
        pixels / (GetComponent<RectTransform>()->pixelScale() * kReferencePixelsPerUnit) * sensitivity;
    VirtualInputSource& touch = Input::Current().touch();
    touch.SetAxis(VirtualAxis::MouseX, touch.axis(VirtualAxis::MouseX) + units.x);
    touch.SetAxis(VirtualAxis::MouseY, touch.axis(VirtualAxis::MouseY) - units.y);
}

void TouchLookZone::LateUpdate() {
    VirtualInputSource& touch = Input::Current().touch();
    touch.SetAxis(VirtualAxis::MouseX, 0);
    touch.SetAxis(VirtualAxis::MouseY, 0);
}

}  // namespace engine
