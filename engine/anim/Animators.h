#pragma once
// The animation kit: steps every enabled Animator and legacy Animation once per frame, after
// LateUpdate and before the UI, in the order they were enabled.
#include <vector>

#include "engine/core/Kit.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatedComponent;

class Animators : public Kit {
public:
    static Animators& Current();

    void Add(AnimatedComponent& component);
    void Remove(AnimatedComponent& component);
    void Animate(float deltaTime, float unscaledDeltaTime) override;

private:
    std::vector<Ref<AnimatedComponent>> live_;
    bool animating_ = false;
};

}  // namespace engine
