#pragma once
// Keyboard and mouse as virtual input, through the bindings. Mouse look: one axis unit per 10 pixels
// of mouse movement at mouseSensitivity 1, so with the game's look sensitivity 6 a 10-pixel move turns
// the view 6 degrees. "Mouse Y" is positive when the mouse moves up.
#include <glm/vec2.hpp>

#include "engine/input/InputBindings.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyboardState.h"

namespace engine {

class KeyboardMouseSource final : public InputSource {
public:
    static constexpr float kUnitsPerPixel = 0.1f;

    explicit KeyboardMouseSource(const KeyboardState& keys) : keys_(keys) {}

    void SetBindings(InputBindings bindings) { bindings_ = std::move(bindings); }
    const InputBindings& bindings() const { return bindings_; }
    /// Relative mouse motion in pixels (only while the cursor is locked to the game).
    void OnMouseMotion(glm::vec2 pixels) { motion_ += pixels; }

    void Contribute(InputContribution& frame) override;

private:
    bool AnyHeld(const std::vector<Key>& keys) const;
    bool AnyPressed(const std::vector<Key>& keys) const;
    float AxisValue(const AxisKeys& axis) const;

    const KeyboardState& keys_;
    InputBindings bindings_ = InputBindings::Defaults();
    glm::vec2 motion_{0};
};

}  // namespace engine
