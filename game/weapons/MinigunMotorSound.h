#pragma once
// The minigun's motor as its holder hears it: a spin-up when the barrels are asked to turn, a loop
// while they keep turning and a spin-down when they are let go. A spin-up or spin-down cut short
// hands over to the other one at the point the barrels' speed has reached.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}
class minigun;

class MinigunMotorSound : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    enum class Phase { Still, SpinningUp, Spinning, SpinningDown };

    Clip spinUp, spinLoop, spinDown;
    engine::Ref<engine::AudioSource> source;  ///< 2D, on the gun

    Phase phase() const { return phase_; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Play `clip` from `share` (0..1) of its length; the loop always from its start.
    void Enter(Phase phase, const Clip& clip, float share);

    engine::Ref<minigun> gun_;
    Phase phase_ = Phase::Still;
};
