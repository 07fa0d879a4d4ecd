/*
 * Awake turns the data holder's mission number into a valid index into the scene's levels,
 * switches that level's root on and publishes its enemy count. Other components read the results
 * through the static instance, so they have to wait until Awake has run.
 */
#include "game/mission/LevelPlacemenetManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

LevelPlacemenetManager* LevelPlacemenetManager::Instance = nullptr;

void LevelPlacemenetManager::Awake() {
    if (!Instance) Instance = this;
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    SelectedLevelID = holder ? holder->selectedMission : 0;
    const int count = static_cast<int>(levels.size());
    if (count == 0) return;
    if (SelectedLevelID < 0 || SelectedLevelID >= count) {
        // Only the levels the scene holds can be played: any other number comes round to one.
        engine::Log::ErrorF("No level ", SelectedLevelID, " in this scene of ", count, " levels");
        // With 5 levels, 7 becomes 2 and -1 becomes 4. The count is added before the second
        // remainder because C++ gives a negative remainder for a negative number.
        SelectedLevelID = ((SelectedLevelID % count) + count) % count;
    }
    const auto id = static_cast<std::size_t>(SelectedLevelID);
    if (engine::GameObject* level = levels[id].get()) level->SetActive(true);
    // An enemy list shorter than the level list gives 0 instead of a read past its end.
    enemyInSelectedLevel = id < EnemiesInLevel.size() ? EnemiesInLevel[id] : 0;
}

void LevelPlacemenetManager::OnDestroy() {
    // A duplicate that is destroyed must not clear the pointer to the registered instance.
    if (Instance == this) Instance = nullptr;
}

void LevelPlacemenetManager::SetKIllBAseInLevel(int levelID) {
    if (levelID < 0) return;
    if (static_cast<std::size_t>(levelID) >= isKillBAse.size())
        isKillBAse.resize(static_cast<std::size_t>(levelID) + 1);
    isKillBAse[static_cast<std::size_t>(levelID)] = true;
}
