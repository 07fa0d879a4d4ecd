#pragma once
// The settings switch that hides the on-screen touch controls, for a player on keyboard and mouse
// or a game controller. The choice is stored and applied whenever a mission scene wakes.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class TouchControlsSwitch : public engine::Component {
public:
    engine::Ref<engine::Canvas> controls;                  ///< the touch-controls canvas
    std::array<engine::Ref<engine::GameObject>, 2> faces;  ///< 0 shows "on", 1 shows "off"

    void Awake() override;
    /// Flip the stored choice and apply it.
    void OnClick();
    static bool Shown();

private:
    void Apply();
};
