#pragma once
// A fixed spawn point of a level: creates one bot of its kind after a delay, or once the player
// has killed a given number of enemies, then switches itself off.
#include <optional>

#include "engine/ai/AIBaseScript.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

class GameManagerScript;

class EnemySpawner : public engine::Component {
public:
    float spawnTime = 0;             ///< seconds of scaled time; above 50 means 3
    float health = 50;               ///< below 200: a random 250..399 at spawn
    bool isKillBaseEnabler = false;  ///< spawn after a kill count instead of on enable
    int spawnAfterNoOfKills = 0;     ///< kill count that releases the bot
    bool isRandom = false;           ///< a pistol or shotgun bot at random
    bool isPistol = false, isShotgun = false, isAssault = false, isRifle = false, isBoss = false;
    bool isPatrol = false, isWander = false, isSearch = true;  ///< idle behaviour given to the bot

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine SpawnRoutine();
    /// Enemy id of the first kind flag set, in the order assault, pistol, shotgun, boss, rifle.
    std::optional<int> ChosenKind() const;
    std::optional<engine::IdleBehaviour> IdleOfTemplate() const;
    /// Give the new bot the spawner's health and idle behaviour.
    void Equip(engine::GameObject& bot, std::optional<engine::IdleBehaviour> idle) const;
    bool isOnce = false;
    engine::Ref<GameManagerScript> GM;
    engine::Prefab chosen_;  ///< the template chosen last
};
