#pragma once
// A thrown grenade: it bounces and rolls on the physics with a knock at every hard landing, and
// when its fuse has burnt down it leaves its explosion where it lies.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class AudioSource;
}

class grenade : public engine::Component {
public:
    engine::Prefab explosion;  ///< made where the fuse ends
    float waitTime = 3;        ///< fuse, seconds
    float hitpoints = 1;
    int shooterID = -1;  ///< who threw it: its explosion's shooter
    std::shared_ptr<const engine::AudioClip> bounceSound;
    engine::Ref<engine::AudioSource> myAudioSource;  ///< positional, on the grenade
    float bounceSpeed = 1.2f;                        ///< slower landings roll on without a knock
    float groundDrag = 1.5f;                         ///< once down it rolls out within a few metres

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine Fuse();
};
