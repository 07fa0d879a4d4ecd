#pragma once
// The sound of a bullet striking: played once from the impact object, heard from the hit point,
// unless sound is off or the firer's impacts already sound as often as their limit allows.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}
class SoundRateLimit;

class ImpactSound : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> source;  ///< positional, on the impact object
    std::shared_ptr<SoundRateLimit> limit;    ///< shared by every impact of one firer; none: no limit
    float volume = 1;

    void Start() override;
};
