#include "game/mission/DamageDirectionIndicator.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

/// Heading of a direction on the ground, degrees clockwise from +Z seen from above.
float Heading(const glm::vec3& v) {
    return glm::degrees(std::atan2(v.x, v.z));
}

}  // namespace

DamageDirectionIndicator::Mark& DamageDirectionIndicator::SlotFor(const engine::GameObject* shooter) {
    marks_.resize(arcs.size());
    for (Mark& mark : marks_)
        if (mark.shooter.get() == shooter && mark.age < fadeSeconds) return mark;
    // The one that has faded furthest makes room.
    return *std::max_element(marks_.begin(), marks_.end(),
                             [](const Mark& a, const Mark& b) { return a.age < b.age; });
}

void DamageDirectionIndicator::ShotBy(engine::GameObject* shooter) {
    if (!shooter || arcs.empty()) return;
    Mark& mark = SlotFor(shooter);
    mark.shooter = shooter;
    mark.lastSeen = shooter->transform().position();
    mark.age = 0;
}

float DamageDirectionIndicator::ArcAngle(const glm::vec3& from) const {
    const glm::vec3 toShooter = from - transform().position();
    float angle = Heading(toShooter) - Heading(transform().forward());
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

void DamageDirectionIndicator::LateUpdate() {
    marks_.resize(arcs.size());
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        engine::Image* arc = arcs[i].get();
        Mark& mark = marks_[i];
        mark.age += dt;
        if (!arc) continue;
        if (const engine::GameObject* shooter = mark.shooter.get())
            mark.lastSeen = shooter->transform().position();
        const float left = 1 - std::clamp(mark.age / fadeSeconds, 0.0f, 1.0f);
        arc->color.a = peakAlpha * left;
        arc->rotation = ArcAngle(mark.lastSeen);
    }
}

void DamageDirectionIndicator::OnDisable() {
    for (const auto& arc : arcs)
        if (engine::Image* image = arc.get()) image->color.a = 0;
    marks_.clear();
}
