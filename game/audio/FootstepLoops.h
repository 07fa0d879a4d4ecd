#pragma once
// The footstep loops of the sound set by gait and ground, kept beside the sound manager for the
// bots' steps. Ground without loops of its own (glass, water, untagged) sounds like concrete.
#include <map>
#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/level/LevelData.h"

enum class Gait { Walk, Run, Crouch };

class FootstepLoops : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    void Set(Gait gait, engine::SurfaceTag ground, Clip loop);
    /// The loop of `gait` on `ground`, else on concrete; null when the set has neither.
    Clip Loop(Gait gait, engine::SurfaceTag ground) const;

private:
    std::map<std::pair<Gait, engine::SurfaceTag>, Clip> loops_;
};
