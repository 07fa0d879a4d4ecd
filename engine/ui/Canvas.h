#pragma once
// Root of a UI tree: a screen-space overlay scaled from a reference resolution, so layouts authored
// for 1920×1080 fit any screen. matchWidthOrHeight 0 scales by width, 1 by height, between blends
// the two (logarithmically, so a screen twice as wide and half as high keeps scale 1 at 0.5).
// Canvases draw in ascending sortingOrder, later ones over earlier ones.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas final : public Component {
public:
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    /// Screen pixels per canvas unit for a screen of this size.
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);
    float scaleFactor() const { return scaleFactor_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    float scaleFactor_ = 1;
};

}  // namespace engine
