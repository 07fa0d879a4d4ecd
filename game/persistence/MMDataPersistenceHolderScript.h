#pragma once
// Carries one run's choices from scene to scene: mode, episode and mission, team rosters, the
// mission enemy table, the typed campaign, the trial weapon and the menu's one-shot flags. One live
// instance survives scene loads; later copies destroy themselves. Nothing of it is saved.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/persistence/LevelStats.h"
#include "game/persistence/storyModeAlt/Story_Lvldata.h"

class MMDataPersistenceHolderScript : public engine::Component {
public:
    static MMDataPersistenceHolderScript* Instance;

    int selectedMission = 0;                    ///< mission index within the episode or campaign
    int selectedEpisode = 0;                    ///< episode, environment or arena index
    int selectedMode = 0;                       ///< 0 story, 1 team deathmatch, 2 level-based solo
    std::vector<std::string> episodeSceneName;  ///< scene of each episode or environment
    bool isDTM = false;                         ///< open the main menu on team deathmatch
    std::vector<std::string> TeamBlueNames, TeamRedNames;
    std::vector<int> TeamBlueFlagSprites, TeamRedFlagSprites;  ///< flag ids of the generated flags
    std::vector<LevelStats> MissionData;        ///< enemy table by mission index
    bool isWeaponStore = false;                 ///< open the main menu on the weapon store
    bool isTDMNextMatch = false;
    bool isTrailWeapon = false;
    int trailWeaponID = 0;
    int trailWeaponOrgID = 0;
    int trailMissionCount = 2;
    int reEquipedAdsCount = 11;
    std::vector<storyModeAlt::Story_Lvldata> Levels;  ///< typed campaign by mission index

    void Awake() override;
    void OnDestroy() override;

    /// Pay `amount` coins into the store at once, then count the label up in ten real-time steps
    /// with a coin tick each. Start it on a component of the caller's choice.
    engine::Routine AddTotalCoins(int amount, engine::Ref<engine::Text> label);
    /// Count the label down by `amount` in ten real-time steps; the store is not touched (callers
    /// subtract the price themselves).
    engine::Routine ReductCash(int amount, engine::Ref<engine::Text> label);
    /// Start ReductCash on the holder itself.
    void ReductAmountM(int amount_, engine::Ref<engine::Text> label);

    /// Clear the trial-weapon offer (main menu, when it opens).
    void ResetTrailVideoData();
    /// Rebuild the enemy table with maxLevel random missions of 0 enemies (authoring).
    void DesignLevel(int maxLevel);
};
