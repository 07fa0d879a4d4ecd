#include "engine/anim/Animators.h"

#include <algorithm>

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/Engine.h"

namespace engine {

Animators& Animators::Current() {
    return *Engine::Current().GetKit<Animators>();
}

void Animators::Add(AnimatedComponent& component) {
    live_.emplace_back(&component);
}

void Animators::Remove(AnimatedComponent& component) {
    auto it = std::find(live_.begin(), live_.end(), &component);
    if (it == live_.end()) return;
    // While stepping, only blank the entry: the loop compacts the list when it is done.
    if (animating_)
        it->reset();
    else
        live_.erase(it);
}

void Animators::Animate(float deltaTime, float unscaledDeltaTime) {
    animating_ = true;
    // Components enabled by an event during this pass take their first step next frame.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (AnimatedComponent* c = live_[i].get()) c->Advance(deltaTime, unscaledDeltaTime);
    animating_ = false;
    std::erase_if(live_, [](const Ref<AnimatedComponent>& c) { return !c; });
}

}  // namespace engine
