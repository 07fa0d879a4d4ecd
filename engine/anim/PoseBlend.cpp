#include "engine/anim/PoseBlend.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// The weighted mean of the added values, topped up with `own` where the weights fall short of 1.
glm::vec3 Mean(const glm::vec3& sum, float weight, const glm::vec3& own) {
    return weight >= 1 ? sum / weight : sum + own * (1 - weight);
}

glm::quat Mean(glm::quat sum, float weight, const glm::quat& own) {
    if (weight < 1) sum += (glm::dot(sum, own) < 0 ? -own : own) * (1 - weight);
    return glm::normalize(sum);
}

}  // namespace

PoseBlend::Blend& PoseBlend::For(Transform& target) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == &target; });
    if (it != entries_.end()) return it->blend;
    return entries_.emplace_back(Entry{&target, {}}).blend;
}

void PoseBlend::AddPosition(Transform& target, const glm::vec3& value, float weight) {
    Blend& b = For(target);
    b.position += value * weight;
    b.positionWeight += weight;
}

void PoseBlend::AddRotation(Transform& target, const glm::quat& value, float weight) {
    Blend& b = For(target);
    // q and -q are the same turn: keep every added one on the same side so they do not cancel.
    b.rotation += (glm::dot(b.rotation, value) < 0 ? -value : value) * weight;
    b.rotationWeight += weight;
}

void PoseBlend::AddScale(Transform& target, const glm::vec3& value, float weight) {
    Blend& b = For(target);
    b.scale += value * weight;
    b.scaleWeight += weight;
}

void PoseBlend::Apply() {
    for (auto& [target, b] : entries_) {
        if (b.positionWeight > 0)
            target->SetLocalPosition(Mean(b.position, b.positionWeight, target->localPosition()));
        if (b.rotationWeight > 0)
            target->SetLocalRotation(Mean(b.rotation, b.rotationWeight, target->localRotation()));
        if (b.scaleWeight > 0) target->SetLocalScale(Mean(b.scale, b.scaleWeight, target->localScale()));
    }
    entries_.clear();
}

}  // namespace engine
