#pragma once
// The game's audio front end. For now it carries what the coin counters need: the published
// instance and the coin tick; music, effects and voice lines come with the sound set.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class SoundManagerScript : public engine::Component {
public:
    static SoundManagerScript* Instance;

    engine::Ref<engine::AudioSource> sfxSource;            ///< plays every effect
    std::shared_ptr<const engine::AudioClip> coinsSFX;     ///< coin count tick

    void Awake() override;
    void OnDestroy() override;

    /// One coin tick at a random pitch of 0.7 to 1 (the source's mute applies).
    void TriggerCoinSFX();
};
