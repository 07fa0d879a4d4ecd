/*
 * Keeps a soldier listed in AiWorld while it is enabled, and measures its velocity from where it
 * stood a frame earlier.
 */
#include "engine/ai/TargetScript.h"

#include "engine/ai/AiWorld.h"
#include "engine/ai/HealthScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

glm::vec3 TargetScript::AimPoint() const {
    return transform().position() + glm::vec3(0, aimHeight, 0);
}

bool TargetScript::IsAlive() const {
    const HealthScript* h = health.get();
    return isActiveAndEnabled() && (h == nullptr || !h->IsDead());
}

void TargetScript::Awake() {
    if (!health) health = GetComponent<HealthScript>();
    // Without this the first velocity would be measured from the world origin.
    lastPosition_ = transform().position();
}

void TargetScript::OnEnable() {
    AiWorld::Current().Register(*this);
}

void TargetScript::OnDisable() {
    AiWorld::Current().Unregister(*this);
}

void TargetScript::LateUpdate() {
    const glm::vec3 position = transform().position();
    const float dt = Time::deltaTime();
    // Moving 0.1 m in 0.02 s gives 5 m/s; when no time has passed the last velocity stands.
    if (dt > 0) velocity_ = (position - lastPosition_) / dt;
    lastPosition_ = position;
}

}  // namespace engine
