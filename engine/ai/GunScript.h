#pragma once
// A bot's gun: burst fire at the rate, magazine and reload of its definition. Every round is a ray
// cast (scattered by the aim error the bot passes in) that tells a struck hit box who fired, sends
// "ShotBy" (the firing object) and then "Damage" upwards from what it struck, and is heard by bots
// around the shooter. A round that strikes a teammate stops there harmlessly.
#include <glm/vec3.hpp>

#include "engine/ai/GunDefinition.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class HitBox;
class TargetScript;

class GunScript : public Component {
public:
    GunDefinition definition;
    float headshotMultiplier = 2.5f;  ///< damage of a round that strikes a head
    unsigned hitMask = ~0u;           ///< what rounds can strike (level geometry and hit boxes)
    Ref<TargetScript> shooter;        ///< who fires (found on the object): id for hit records, team for noise
    float burstScale = 1;             ///< the shooter's skill: scales the rounds of a burst

    /// Pull the trigger for one round from `origin` at `aimPoint`, off by up to `errorDegrees`.
    /// False while between rounds, between bursts, reloading or empty (which starts a reload).
    bool Fire(const glm::vec3& origin, const glm::vec3& aimPoint, float errorDegrees);
    /// Start reloading now (a bot in cover tops up its magazine).
    void Reload();
    bool reloading() const { return reloadLeft_ > 0; }
    /// Rounds fired so far; bursts and reloads can be counted from it.
    int roundsFired() const { return roundsFired_; }

    void Awake() override;
    void Update() override;

private:
    bool Ready() const { return cooldown_ <= 0 && reloadLeft_ <= 0; }
    int BurstLength() const;
    void Shoot(const glm::vec3& origin, const glm::vec3& direction);
    void CountRound();
    bool IsFriend(const HitBox& box) const;

    int rounds_ = 0;
    int burstLeft_ = 0;
    int roundsFired_ = 0;
    float cooldown_ = 0;
    float reloadLeft_ = 0;
};

}  // namespace engine
