#pragma once
// A bot's health record: health and shields, the "Damage" entry point, the record of who hit it
// last, and death — as a ragdoll (its bodies go dynamic, extra colliders switch on) or left to the
// game's death animation. The game extends it for its kill accounting through OnDamaged / OnDeath.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class AIBaseScript;
class Collider;
class GunScript;
class Rigidbody;
class TargetScript;

class HealthScript : public Component {
public:
    float health = 100;                            ///< dead at 0 or below
    float shields = 0;                             ///< soaks damage before health does
    Ref<TargetScript> myTargetScript;              ///< found on the object when not set
    Ref<AIBaseScript> myAIBaseScript;              ///< found on the object when not set
    Ref<GunScript> gunScript;                      ///< found on the object when not set
    std::vector<Ref<Rigidbody>> rigidbodies;       ///< ragdoll bodies, kinematic while alive
    std::vector<Ref<Collider>> collidersToEnable;  ///< ragdoll colliders, off while alive
    bool isAnimDie = true;                         ///< false: fall as a ragdoll
    int hitBy = -1;                                ///< member id of the last soldier whose bullet hit
    bool lastHitWasHeadshot = false;

    bool IsDead() const { return health <= 0; }

    /// A hit of `amount`: the bot reacts, shields absorb what they can, then health drops.
    virtual void Damage(float amount);
    /// Bullets of the kit's guns (and the player's) say who fired them.
    void RecordhitByEnemyID(int enemyID) { hitBy = enemyID; }

    void Awake() override;

    VASK_MESSAGES(Component, Msg("Damage", &HealthScript::Damage),
                  Msg("RecordhitByEnemyID", &HealthScript::RecordhitByEnemyID))

protected:
    /// After every hit that landed, dead or not.
    virtual void OnDamaged(float /*amount*/) {}
    /// Once, when health ran out; `killerID` is the last attacker's member id (-1: unknown). The
    /// place for kill accounting and, with isAnimDie, starting the death animation.
    virtual void OnDeath(int /*killerID*/) {}
    /// Take the bot out of the fight: ragdoll when asked, the brain, gun and this record stop.
    void KillBot();

private:
    void Absorb(float amount);
    void GoRagdoll();
    bool died_ = false;
};

}  // namespace engine
