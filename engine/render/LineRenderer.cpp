/*
 * Keeps a line's points and its age, which restarts at zero on enable, grows by the delta time on
 * each update and drives the fade.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; points added by growing start at the origin.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::ErrorF("LineRenderer: point ", index, " is outside its ", positionCount(), " points");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<glm::vec3> world;
    world.reserve(positions_.size());
    for (const auto& p : positions_) world.push_back(transform().TransformPoint(p));
    return world;
}

float LineRenderer::fade() const {
    // With a fadeTime of 2 and an age of 0.5 this gives 0.75. The clamp holds it at 0 once the age
    // passes fadeTime, and a fadeTime of 0 never reaches the division.
    return fadeTime > 0 ? std::clamp(1 - age_ / fadeTime, 0.0f, 1.0f) : 1.0f;
}

void LineRenderer::OnEnable() {
    age_ = 0;
    Renderer::Track(*this, true);
}

void LineRenderer::OnDisable() {
    Renderer::Track(*this, false);
}

void LineRenderer::Update() {
    age_ += Time::deltaTime();
}

}  // namespace engine
