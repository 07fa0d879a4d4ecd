#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ColliderState.h"

namespace engine {
namespace {
/// Bullet keeps a margin inside the box; thin boxes get a thinner one so their size stays true.
constexpr float kMaxMargin = 0.04f;
}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::BuildShape(ColliderState& state, const glm::vec3& scale) const {
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::min(kMaxMargin, 0.25f * std::min({half.x, half.y, half.z})));
    state.shape = std::move(box);
}

}  // namespace engine
