/*
 * Sets up an episode mission and feeds its enemies into the scene. OnEnable fixes the total, puts
 * all of it on hold and places the player; each SpawnEnemy call then moves up to two enemies from
 * hold to alive. Enemy positions come from the active spawning point detector, or from
 * SSpawnHolder's children when the point list is empty. The remaining methods pass mission results
 * to the UI manager, reposition the player or bring in a companion.
 */
#include "game/story/EpisodeModeHandler.h"

#include "engine/ai/AIBaseScript.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/EnemySpawningPointDetector.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

EpisodeModeHandler* EpisodeModeHandler::Instance = nullptr;

namespace {

constexpr int kEnemiesPerWave = 2;
constexpr int kEnemyCap = 25;
constexpr int kAggressiveAIType = 1;
constexpr const char* kLevelComplete = "Level Complete";

/// A random integer from `min` to `max`, both included.
int Between(int min, int max) {
    // Range leaves out its upper bound, hence the + 1.
    return engine::Random::Range(min, max + 1);
}

engine::Transform* RandomChild(const engine::Ref<engine::GameObject>& holder) {
    if (!holder || holder->transform().childCount() == 0) return nullptr;
    return holder->transform().GetChild(engine::Random::Range(0, holder->transform().childCount()));
}

EnemySpawningPointDetector* FindDetector() {
    for (const auto& object : engine::World::Current().objects()) {
        if (!object->activeInHierarchy()) continue;
        if (auto* detector = object->GetComponent<EnemySpawningPointDetector>()) return detector;
    }
    return nullptr;
}

/// Later missions send in aggressive bots: in the first episode from mission index 8 on, in the
/// others from mission index 2 on.
bool SendsAggressiveBots(int episode, int mission) {
    return mission >= (episode == 0 ? 8 : 2);
}

}  // namespace

void EpisodeModeHandler::Awake() {
    Instance = this;
}

void EpisodeModeHandler::OnDestroy() {
    // Another handler may have woken since and taken over Instance; only the published one may
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void EpisodeModeHandler::OnEnable() {
    // The total must be fixed first, because the hold count is copied from it.
    FixEnemyTotal();
    onHoldEnemies = enemiesInSelectedLevel;
    SpawnPlayerOnRandomPlace();
}

void EpisodeModeHandler::FixEnemyTotal() {
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    selectedLevelCount = holder ? holder->selectedMission : 0;
    const int n = selectedLevelCount;
    LevelStats* record = nullptr;
    if (holder && n >= 0 && n < static_cast<int>(holder->MissionData.size()))
        record = &holder->MissionData[static_cast<std::size_t>(n)];
    else
        engine::Log::ErrorF("No enemy record for mission ", n, ": its total is drawn");
    int count = 0;
    if (!record || record->isRandonEnemies) {
        // Grows by one for every three missions, plus a random 0 or 1: mission index 10 gives 3 +
        // 3 = 6, or 7.
        count = Between(0, 1) + n / 3 + 3;
        if (record) record->FillInfo(count);
    } else {
        count = record->enemiesInLevel;
    }
    // A total above 25 is drawn anew from 25 to 29 instead of being cut to 25, so a record of 40
    // enemies gives at most 29.
    if (count > kEnemyCap) count = Between(kEnemyCap, kEnemyCap + 4);
    enemiesInSelectedLevel = count;
}

void EpisodeModeHandler::SpawnEnemy() {
    if (!allEnemiesSpawned) {
        // Looked up on every call while enemies remain, so each wave uses the detector active at
        // that moment. When none is found, the points from the previous call stay in use.
        if (EnemySpawningPointDetector* detector = FindDetector())
            EnemiesSpawnPoints = detector->GetEnemiesSpawningPoints();
    }
    for (int i = 0; i < kEnemiesPerWave && !allEnemiesSpawned; ++i) {
        // The flag is raised by the attempt that finds nothing on hold, not by the last release.
        // With 3 enemies the second call releases one and then sets it; with 4 it takes a third
        // call.
        if (onHoldEnemies <= 0) {
            allEnemiesSpawned = true;
            break;
        }
        --onHoldEnemies;
        SpawnOneEnemy();
    }
}

// Returns null when the drawn point is gone or when the fallback holder is missing or has no
// children; SpawnOneEnemy then creates nothing.
engine::Transform* EpisodeModeHandler::EnemySpawnPoint() const {
    if (EnemiesSpawnPoints.empty()) return RandomChild(SSpawnHolder);
    const auto& point = EnemiesSpawnPoints[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(EnemiesSpawnPoints.size())))];
    return point ? &point->transform() : nullptr;
}

void EpisodeModeHandler::SpawnOneEnemy() {
    GameManagerScript* gm = GameManagerScript::Instance;
    engine::Transform* point = EnemySpawnPoint();
    if (!gm || gm->Enemies.empty() || !point) return;
    engine::GameObject* enemy =
        engine::Instantiate(gm->GetRandomEnemy(), point->position(), point->rotation());
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    const int episode = holder ? holder->selectedEpisode : 0;
    // The draw gives 0, 1 or 2, so in these missions about two enemies in three are made
    // aggressive; the others keep the type they were created with.
    if (SendsAggressiveBots(episode, selectedLevelCount) && Between(0, 2) < 2) {
        if (auto* brain = enemy ? enemy->GetComponent<engine::AIBaseScript>() : nullptr)
            brain->aiType = kAggressiveAIType;
    }
    ++aliveEnemies;
}

void EpisodeModeHandler::ShowVictoryTag() {
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->EnableSoloTagWithDelay();
    engine::Log::Info(kLevelComplete);
}

void EpisodeModeHandler::ShowMissionCompleteScreen() {
    if (GP_UIManagerScript::instance)
        GP_UIManagerScript::instance->TriggerScreen(GP_UIManagerScript::kMissionCompleteScreen, 4);
    engine::Log::Info(kLevelComplete);
}

void EpisodeModeHandler::ShowMissionCompleteWithOutDelay() {
    if (GP_UIManagerScript::instance)
        GP_UIManagerScript::instance->TriggerScreenWithoutDelay(GP_UIManagerScript::kMissionCompleteScreen);
    engine::Log::Info(kLevelComplete);
}

void EpisodeModeHandler::SpawnPlayerOnRandomPlace() {
    engine::Transform* point = RandomChild(PSpawnHolder);
    if (!point) return;
    point->gameObject().name = "Spawned POINT";
    if (GameManagerScript::Instance) GameManagerScript::Instance->ResetPlayerFPSPosition(*point);
    engine::Log::Info("Player Spawn");
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerATStartVO();
}

// Uses the first child every time, so the position is predictable, unlike the random start.
void EpisodeModeHandler::ResetPlayerPos_() {
    if (!PSpawnHolder || PSpawnHolder->transform().childCount() == 0 || !GameManagerScript::Instance) return;
    GameManagerScript::Instance->ResetPlayerFPSPosition(*PSpawnHolder->transform().GetChild(0));
}

void EpisodeModeHandler::SpawnF_CompanionOnRewardedVideo() {
    engine::Transform* point = RandomChild(PSpawnHolder);
    if (point) point->gameObject().name = "Spawned POINT";
    GameManagerScript* gm = GameManagerScript::Instance;
    if (!gm) return;
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    const int episode = holder ? holder->selectedEpisode : 0;
    // In episodes 0, 1 and 4, up to mission index 18, the companion appears at the game manager's
    // own point, and not at all if that is unset. Elsewhere the random player spawn point drawn
    // above is kept.
    if (selectedLevelCount <= 18 && (episode == 0 || episode == 1 || episode == 4))
        point = gm->fCompanionSpawnPoint ? &gm->fCompanionSpawnPoint->transform() : nullptr;
    // The stored choice indexes the companion list, so a value outside it brings in nobody.
    const int chosen = engine::PlayerPrefs::GetInt(keys::isSelectedFemaleCompanion);
    if (!point || chosen < 0 || chosen >= static_cast<int>(gm->FemaleCompanion.size())) return;
    engine::Instantiate(gm->FemaleCompanion[static_cast<std::size_t>(chosen)], point->position(),
                        point->rotation());
}
