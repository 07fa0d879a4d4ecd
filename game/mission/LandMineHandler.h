#pragma once
// A mine: on the ground it goes off when the player steps on it (a blast, a camera shake and 80
// damage); shot at, it takes hits until its strength is used up and blows up where it is. The boss
// drone carries one too: it never goes off on contact and dies only of damage.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

class LandMineHandler : public engine::Component {
public:
    float damage = 50;                          ///< the mine's own strength
    engine::Prefab landMineDestroyedExplosion;  ///< made where it is shot to pieces
    engine::Prefab onCollisionExplosion;        ///< made where the player stepped on it
    bool isDroneFireSFX = false;                ///< a boss drone: no contact blast

    /// A hit of `d`: at no strength left, blow up and go.
    void DoDamage(float d);

    void OnTriggerEnter(engine::Collider& other) override;

    VASK_MESSAGES(engine::Component, engine::Msg("DoDamage", &LandMineHandler::DoDamage))

private:
    void Explode(const engine::Prefab& blast);
    bool exploded_ = false;
};
