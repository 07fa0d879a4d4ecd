/*
 * Enabling registers the component with the animation kit and disabling removes it; without a kit,
 * enabling logs an error and nothing gets registered.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/Animators.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimatedComponent::OnEnable() {
    if (auto* kit = Engine::Current().GetKit<Animators>())
        kit->Add(*this);
    else
        Log::ErrorF("'", gameObject().name, "' is animated but the engine has no animation kit");
}

void AnimatedComponent::OnDisable() {
    if (auto* kit = Engine::Current().GetKit<Animators>()) kit->Remove(*this);
}

}  // namespace engine
