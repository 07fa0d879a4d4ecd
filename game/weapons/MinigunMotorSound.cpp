/*
 * Chooses the motor clip from two readings of the gun: whether its barrels are driven and how far
 * they have spun up. phase_ holds the current stage, so Enter runs on a change of stage and not
 * each frame, while a clip that has ended moves the stage on. Sound switched off or the component
 * disabled resets it to Still, from which a driven gun starts the spin-up again.
 */
#include "game/weapons/MinigunMotorSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/SoundManagerScript.h"
#include "game/weapons/minigun.h"

void MinigunMotorSound::Start() {
    gun_ = GetComponent<minigun>();
}

void MinigunMotorSound::OnDisable() {
    phase_ = Phase::Still;  // the source stops with the gun's object
}

void MinigunMotorSound::LateUpdate() {
    const minigun* gun = gun_.get();
    engine::AudioSource* speaker = source.get();
    if (!gun || !speaker) return;
    if (!SoundManagerScript::SoundOn()) {
        if (phase_ != Phase::Still) speaker->Stop();
        phase_ = Phase::Still;
        return;
    }
    const bool driven = gun->barrelsrotatespeed > 0;
    const float spun = std::clamp(gun->spin() / minigun::kFullSpin, 0.0f, 1.0f);
    const bool partDone = !speaker->isPlaying();
    switch (phase_) {
        case Phase::Still:
        case Phase::SpinningDown:
            if (driven)
                Enter(Phase::SpinningUp, spinUp, spun);
            else if (partDone)
                phase_ = Phase::Still;
            break;
        case Phase::SpinningUp:
        case Phase::Spinning:
            // Barrels let go at 0.3 of full spin start the spin-down at 0.7 of its length,
            // skipping the part that belongs to higher speeds.
            if (!driven)
                Enter(Phase::SpinningDown, spinDown, 1 - spun);
            else if (phase_ == Phase::SpinningUp && partDone)
                Enter(Phase::Spinning, spinLoop, 0);
            break;
    }
}

void MinigunMotorSound::Enter(Phase phase, const Clip& clip, float share) {
    phase_ = phase;
    engine::AudioSource& speaker = *source;
    speaker.SetClip(clip);
    speaker.SetLoop(phase == Phase::Spinning);
    speaker.Play();
    // A share of 0.25 in a 2 s clip starts at 0.5 s; an unset clip has no length to scale.
    if (clip) speaker.SetTime(share * clip->length());
}
