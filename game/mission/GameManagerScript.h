#pragma once
// Controller of every gameplay scene: picks the scene content for the mode, keeps the mission's
// counters (spawned, killed, headshots), spots the last kill and starts the victory for the mission
// type, shows the kill-streak banners, moves the player between spawn points and hands out the
// reward item of selected missions. The last one to wake is the published instance.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
class TouchLookZone;
class Transform;
}  // namespace engine
class MMDataPersistenceHolderScript;

class GameManagerScript : public engine::Component {
public:
    static GameManagerScript* Instance;

    std::vector<engine::Prefab> Enemies;          ///< bot templates by enemy id (0 pistol … 4 rifle)
    std::vector<int> notInRandomDraw;             ///< enemy ids the waves never draw (a boss wins at once)
    std::vector<engine::Prefab> FemaleCompanion;  ///< companion templates by "isSelectedFemaleCompanion"
    engine::Ref<engine::GameObject> fCompanionSpawnPoint;        ///< fixed companion spawn point
    int spawnedEnemies = 0;                                      ///< templates handed out by GetEnemyWithID
    int totalKilledEnemies = 0;                                  ///< counted kills of this mission
    int totalHeadshot = 0;                                       ///< headshots of this mission
    bool isInvincible = false;                                   ///< the player takes no damage while set
    engine::Ref<engine::GameObject> player;                      ///< the player object
    engine::Ref<engine::GameObject> playerHead;                  ///< carries the animator of the camera shake
    std::vector<engine::Ref<engine::GameObject>> FPSPlayerData;  ///< the first-person controller's objects
    engine::Ref<engine::TouchLookZone> playerRotator;            ///< touch look, sensitivity set here
    std::vector<engine::Ref<engine::GameObject>> missionPlacementHolder;  ///< content root per episode
    std::vector<engine::Ref<engine::GameObject>> episodeModeUIData;       ///< story HUD objects
    engine::Ref<engine::Text> missionCounter;                             ///< "episode-mission", 1-based
    engine::Ref<engine::Text> enemiesCounter;                             ///< "kills/target"
    std::vector<engine::Ref<engine::GameObject>> TDMEnvDataHolde;         ///< arena root per arena
    engine::Ref<engine::GameObject> TDMManager;                ///< root of the team-deathmatch manager
    engine::Ref<engine::GameObject> headshot;                  ///< headshot banner
    int totalInLevelEnemy = 0;                                 ///< kill target of the mission
    engine::Ref<MMDataPersistenceHolderScript> mmStatsHolder;  ///< the data holder
    engine::Ref<engine::GameObject> weaponPickHolder;          ///< moved to a dead enemy
    engine::Ref<engine::GameObject> weaponPickUp;              ///< the pickup inside the holder
    engine::Ref<engine::GameObject> parentPopupTransform;  ///< full-screen layer of floating damage numbers
    engine::Ref<engine::Text> doubleKillTM;                ///< kill-streak banner text
    engine::Ref<engine::GameObject> normalKillTM;          ///< single-kill banner
    engine::Ref<engine::GameObject> criticalKill;          ///< the other single-kill banner
    int killCount_ = 0;                                    ///< kills of the current streak
    int rewardeditemID = 0;                                ///< reward item of this mission (0..7)
    std::vector<int> rewardLevelIDs;                       ///< mission index of each reward item 0..7
    std::vector<engine::Ref<engine::GameObject>> rewardedItemObj;  ///< picture of each reward item
    engine::Ref<engine::Text> rewardItemText;                      ///< caption of the reward panel
    engine::Ref<engine::GameObject> rewardPanel;                   ///< the reward item panel

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Refresh "kills/target", finish the mission on the last kill, keep the waves coming.
    void SetEnemyCounter(bool _afterCutscene);
    /// Count and show a headshot, unless the banner still shows or this is team deathmatch.
    void TriggerHeadshot();
    /// A floating damage number on the hit object: id 1 a head hit, 0 a body hit.
    void TriggerFloatingDamage(engine::GameObject& gamObj, int id);
    /// Kill-streak banners: "Nice Shot", "Two Enemies Down", "Tripple Kill".
    void SetDoubleKillCount();
    /// Drop the weapon pickup where an enemy fell, unless one is already lying about.
    void EnablingWeaponPickUp(engine::Transform& pos);
    /// A boss fell: the mission is won.
    void ShowVictory();
    /// Count one spawned enemy and hand out its template.
    const engine::Prefab& GetEnemyWithID(int enemiyID);
    /// GetEnemyWithID with an id drawn over every template not left out of the draw.
    const engine::Prefab& GetRandomEnemy();
    /// Put the player at a spawn point with the start weapon in hand.
    void ResetPlayerFPSPosition(engine::Transform& playerPos);
    /// Copy position and rotation of toSetPos onto _object.
    void ResetPlayerModelPosition(engine::Transform& _object, engine::Transform& toSetPos);
    /// Switch every object of the first-person controller on or off.
    void ToSetFpsController(bool toSet);
    void SwitchToFPSController();
    void ToSetTouchSensitivity(float amount);
    /// Shake the player's camera (a mine went off nearby).
    void DoPlayerExplosionShake();
    /// Kill the player.
    void DoPlayerDie();
    /// Wake the first enemy of the scene's enemy container half a second from now.
    void EnablingEnemies();
    void EnemyEnableWithDelay();
    /// Show the reward item panel when this mission gives one; false when it gives none.
    bool giveReward();
    /// Wait a second of real time, freeze the game and show the reward item panel.
    engine::Routine TriggerrewardItemScreen(int _rewardedItemID);
    /// The claim button: grant the reward item and go on to the victory.
    void GiveMissionCompleteReward();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("SwitchToFPSController", &GameManagerScript::SwitchToFPSController),
                  engine::Msg("ToSetTouchSensitivity", &GameManagerScript::ToSetTouchSensitivity),
                  engine::Msg("DoPlayerExplosionShake", &GameManagerScript::DoPlayerExplosionShake),
                  engine::Msg("DoPlayerDie", &GameManagerScript::DoPlayerDie),
                  engine::Msg("EnablingEnemies", &GameManagerScript::EnablingEnemies),
                  engine::Msg("EnemyEnableWithDelay", &GameManagerScript::EnemyEnableWithDelay),
                  engine::Msg("giveReward", &GameManagerScript::giveReward),
                  engine::Msg("GiveMissionCompleteReward", &GameManagerScript::GiveMissionCompleteReward))

private:
    /// A component of the player or of one of its parts.
    template <class T>
    T* PlayerPart() const {
        return player ? player->GetComponentInChildren<T>(true) : nullptr;
    }
    engine::Routine StartRoutine();
    /// Stored music or sound switched off also switches the sound manager's mirror off.
    static void ApplyStoredAudioSwitches();
    /// The scene has a cutscene manager (the object "CutsceneManager") to open the mission.
    static bool CutscenesPlay();
    void FinishMission();
    void KeepWavesComing();
    void TurnCounterGreen();
    void AskForSlowMotion();
    void ShowReward(int shownID, const char* caption);
};
