#pragma once
// Colours a touch button's picture: it eases to pressedColor while held and back to the neutral
// colour when let go. The game changes the neutral colour (automatic fire tints the fire buttons).
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TouchButton.h"

namespace engine {

class TouchButtonAnimator final : public Component {
public:
    glm::vec4 pressedColor{1, 1, 1, 0.55f};
    float fadeSeconds = 0.08f;  ///< real time, so it also eases while the game is paused
    Ref<Graphic> target;        ///< defaults to the graphic on the same object

    void SetNeutralColor(const glm::vec4& color) { neutral_ = color; }
    const glm::vec4& neutralColor() const { return neutral_; }

    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec4 neutral_{1, 1, 1, 0.85f};
    Ref<TouchButton> button_;
};

}  // namespace engine
