/*
 * Follow turns the finger position into an offset no longer than 1, and Set stores it, moves the
 * knob and writes both axes. Release and disable send zero through Set too.
 */
#include "engine/ui/TouchJoystick.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

void TouchJoystick::Follow(glm::vec2 p) {
    const RectTransform& rt = *GetComponent<RectTransform>();
    // Radius 120 at pixel scale 1.5 is 180 pixels, so a finger 90 pixels right of centre gives
    // 0.5.
    const float pixels = radius * rt.pixelScale().x;
    glm::vec2 offset = (p - rt.screenRect().center()) / std::max(pixels, 1e-3f);
    offset.y = -offset.y;  // screen y grows down, "Vertical" is positive forward
    const float length = glm::length(offset);
    Set(length > 1 ? offset / length : offset);
}

void TouchJoystick::Set(glm::vec2 v) {
    value_ = v;
    if (RectTransform* k = knob.get()) k->anchoredPosition = v * radius;
    VirtualInputSource& touch = Input::Current().touch();
    touch.SetAxis(VirtualAxis::Horizontal, v.x);
    touch.SetAxis(VirtualAxis::Vertical, v.y);
}

}  // namespace engine
