#include "game/persistence/MMDataPersistenceHolderScript.h"

#include "engine/core/Engine.h"
#include "game/mission/StoryMode_handler.h"

MMDataPersistenceHolderScript* MMDataPersistenceHolderScript::Instance = nullptr;

void MMDataPersistenceHolderScript::Awake() {
    if (!Instance) {
        engine::SceneManager::DontDestroyOnLoad(gameObject());
        Instance = this;
    } else {
        engine::Destroy(&gameObject());
    }
    // Every scene holding a copy resets the menu's mission type, while the first holder lives on.
    storyModeAlt::StoryMode_handler::ModeFromMainMenu = StoryModeType::NonStory;
}

void MMDataPersistenceHolderScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MMDataPersistenceHolderScript::ResetTrailVideoData() {
    isTrailWeapon = false;
    trailWeaponID = 0;
    trailWeaponOrgID = 0;
    trailMissionCount = 2;
    reEquipedAdsCount = 11;
}

void MMDataPersistenceHolderScript::DesignLevel(int maxLevel) {
    MissionData.clear();
    for (int i = 1; i <= maxLevel; ++i) MissionData.emplace_back("Level_" + std::to_string(i), 0, true);
}
