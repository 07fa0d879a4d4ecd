#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ui/UISystem.h"

namespace engine {

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

// The UI system keeps the enabled canvases, so laying out a frame never searches the world for them.
void Canvas::OnEnable() {
    if (UISystem* ui = UISystem::Find()) ui->canvases_.push_back(this);
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Find()) std::erase(ui->canvases_, this);
}

}  // namespace engine
