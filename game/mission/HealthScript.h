#pragma once
// A bot's health as the game extends it: the death style by the size of the hit, the health bar on
// every hit, and the kill accounting of a mission or a match when health runs out.
#include "engine/ai/HealthScript.h"
#include "engine/core/Object.h"

class AIWrapperScript;
class DTMManagerScript;

class HealthScript : public engine::HealthScript {
public:
    bool isCompanion = false;                   ///< fights on the player's side
    engine::Ref<AIWrapperScript> enemyWrapper;  ///< found when the component wakes
    int killPerson = -1;                        ///< this bot's member id
    int killByTeamID = 0;                       ///< team of the last attacker: 0 team A, 1 team B
    bool isOnceKill = false;                    ///< the kill has been accounted

    void Awake() override;
    /// A hit: a blow above 2000 makes the bot fall as a ragdoll.
    void Damage(float amount) override;

protected:
    void OnDamaged(float amount) override;
    void OnDeath(int killerID) override;

private:
    void AccountKill();
    void CountStoryKill(AIWrapperScript* wrapper);
    void CountMatchKill(DTMManagerScript& match);
    void ShowKillSlide(const DTMManagerScript& match) const;
    static void PopKillPoints();
    void AfterDeathCheck();
};
