#pragma once
// A full-screen colour laid over the 3D view and under the UI: the red flash of a hit, the fade of
// a death. `color` is the lasting tint; Flash shows a colour that fades to nothing in real time
// (so it also fades while the game is slowed or paused).
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class ScreenOverlay : public Component {
public:
    glm::vec4 color{0, 0, 0, 0};

    /// Show `flashColor` now, fading its alpha to 0 over `seconds`.
    void Flash(const glm::vec4& flashColor, float seconds);
    /// What is drawn this frame: the tint with the flash over it.
    glm::vec4 current() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    glm::vec4 flash_{0};
    float flashSeconds_ = 0;
    float flashLeft_ = 0;
};

}  // namespace engine
