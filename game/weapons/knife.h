#pragma once
// The knife (weapon ID 23): strikes through the ray firer's knife ray with a strike animation
// picked at random, so the strikes come as fast as the animations allow. While it is out the
// automatic-fire ray reaches only 2 m, so the crosshair and automatic strikes react to enemies
// within arm's reach. It throws grenades like every other weapon.
#include <string>
#include <vector>

#include "game/weapons/HandWeapon.h"

namespace engine {
class Animation;
}

class knife : public HandWeapon {
public:
    std::vector<Clip> fireSounds;  ///< strike swishes
    Clip readySound;
    std::vector<std::string> fireAnimsA, fireAnimsB;  ///< strike clips of hand A and hand B
    std::string hideA, hideB, readytoA, readytoB, switchA, switchB;
    std::string idleAnim, runAnim;  ///< run clip optional
    bool isA = true;                ///< current hand
    float inaccuracy = 0.02f;
    float force = 500;
    float damage = 50;
    float range = 2;
    engine::Ref<engine::GameObject> rayfirer;
    engine::Ref<engine::Animation> anim;               ///< the knife's clips
    engine::Ref<engine::AudioSource> fireAudioSource;  ///< strike swishes

    // Run-time state.
    engine::Ref<raycastfire> weaponfirer;  ///< the ray firer on `rayfirer`
    engine::Ref<raycastfire> rFire;        ///< first ray firer of the scene: automatic-fire request
    bool ammoRecorded = false;             ///< the selector's ammunition mirror knows the knife
    bool strikeWhenReady = false;          ///< the knife-strike key brought it out: strike at once

    /// Put the knife away with the current hand's clip.
    void doRetract();
    /// Make the knife ready.
    void doNormal();
    /// One strike unless a knife animation is still playing.
    void fire();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    VASK_MESSAGES(engine::Component, engine::Msg("doRetract", &knife::doRetract),
                  engine::Msg("doNormal", &knife::doNormal))

protected:
    bool RunByClip() override;
    void StopRunning() override;

private:
    void Ready();
    bool Animating() const;
    void PlayClip(const std::string& name);
    void GrenadeControl();
    engine::Routine StrikeLands();
};
