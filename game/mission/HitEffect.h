#pragma once
// A short-lived hit or blast effect with a sound: plays one of its clips once as it starts and
// clears itself away after its lifetime.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class HitEffect : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> m_HitSounds;  ///< one is drawn per effect
    float m_HitEffectLifeTime = 2;                                      ///< seconds until it is destroyed

    void Start() override;
};
