/*
 * Sets up the level-based solo mode on a map that is already loaded. Each entry of
 * kSoloLevelEnemies becomes one switched-off level root with its own start point, enemy spawners
 * and victory object, and all of them share the map's spawn points. LevelPlacemenetManager
 * receives the roots and their enemy counts as two lists in the same order. The mission screens
 * must exist before BuildLevelMode runs, because its last step looks through the world's objects
 * for them.
 */
#include "content/scenes/LevelModeSetup.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/level/LevelData.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/LevelHandlerScript.h"
#include "game/mission/LevelPlacemenetManager.h"
#include "game/mission/VictoryOnEnableScript.h"
#include "game/mission/VictorySoloTagHandlerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace content {
namespace {

using engine::GameObject;

constexpr int kLevelMode = 2;
// How many spawners go by time alone, and also how far each level moves on along the list of spawn
// points.
constexpr int kAtOnce = 4;

/// The spawner's kind by its number: pistol, shotgun, assault, rifle in turn.
void ChooseKind(EnemySpawner& spawner, int j) {
    spawner.isPistol = j % 4 == 0;
    spawner.isShotgun = j % 4 == 1;
    spawner.isAssault = j % 4 == 2;
    spawner.isRifle = j % 4 == 3;
}

GameObject& Point(const char* name, engine::Transform& parent, const engine::SpawnPoint& at) {
    GameObject& point = GameObject::Create(name, &parent);
    point.transform().SetPosition(at.position);
    point.transform().SetEulerAngles({0, at.yaw, 0});
    return point;
}

/// The level's enemies: the container's first child, woken a few seconds into the level.
void AddEnemies(GameObject& root, const engine::LevelData& level, int index, int count) {
    GameObject& container = GameObject::Create("Enemies", &root.transform());
    container.tag = "EnemyContainer";
    GameObject& wave = GameObject::Create("Wave", &container.transform());
    // Switched off before any spawner is added, so that none starts while the level is being
    // built.
    wave.SetActive(false);
    const auto points = static_cast<int>(level.enemySpawns.size());
    for (int j = 0; j < count; ++j) {
        const engine::SpawnPoint& at =
            level.enemySpawns[static_cast<std::size_t>((index * kAtOnce + j) % points)];
        auto& spawner = Point("EnemySpawner", wave.transform(), at).AddComponent<EnemySpawner>();
        ChooseKind(spawner, j + index);
        spawner.spawnTime = 0.5f * static_cast<float>(j);
        // The first four come by time, half a second apart, and the rest are tied to kills: j = 4
        // waits for 1 kill, j = 5 for 2. Each kill so brings one more enemy. For the first four
        // the kill number is zero or less and the flag is off.
        spawner.isKillBaseEnabler = j >= kAtOnce;
        spawner.spawnAfterNoOfKills = j - kAtOnce + 1;
    }
}

GameObject& BuildLevel(const engine::LevelData& level, int index) {
    GameObject& root = GameObject::Create("Level_" + std::to_string(index + 1));
    // Off from the start, so nothing built under it wakes until the level is chosen.
    root.SetActive(false);
    const auto& starts = level.playerSpawns;
    GameObject& start =
        Point("FpsPlayerPos", root.transform(), starts[static_cast<std::size_t>(index) % starts.size()]);
    // Kept off until the handler enables it when all enemies are dead; being enabled is what sets
    // off the victory script.
    GameObject& won = GameObject::Create("LevelCleared", &root.transform());
    won.SetActive(false);
    won.AddComponent<VictoryOnEnableScript>();
    auto& handler = root.AddComponent<LevelHandlerScript>();
    handler.fpsPlayerPos = &start;
    handler.objToEnableOnAllKills = {&won};
    AddEnemies(root, level, index, kSoloLevelEnemies[static_cast<std::size_t>(index)]);
    return root;
}

/// A level-based mission ends on the mission complete screen as a story mission does.
void EndOnTheCompleteScreen() {
    // Only an empty tdmScreen is filled, so a screen that was set elsewhere stays.
    for (const auto& object : engine::World::Current().objects())
        if (auto* tag = object->GetComponent<VictorySoloTagHandlerScript>(); tag && !tag->tdmScreen)
            tag->tdmScreen = tag->missionCompleteScreen;
}

}  // namespace

void BuildLevelMode(const engine::LevelData& level) {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // Does nothing outside this mode. Both spawn lists must have entries because their sizes are
    // used as divisors further on.
    if (!holder || holder->selectedMode != kLevelMode || level.playerSpawns.empty() ||
        level.enemySpawns.empty())
        return;
    auto& levels = GameObject::Create("LevelPlacemenetManager").AddComponent<LevelPlacemenetManager>();
    for (int i = 0; i < static_cast<int>(kSoloLevelEnemies.size()); ++i) {
        // Both lists grow together, so index i means the same level in each.
        levels.levels.emplace_back(&BuildLevel(level, i));
        levels.EnemiesInLevel.push_back(kSoloLevelEnemies[static_cast<std::size_t>(i)]);
    }
    EndOnTheCompleteScreen();
}

}  // namespace content
