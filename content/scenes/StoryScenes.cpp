#include "content/scenes/StoryScenes.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "content/EnemyPickup.h"
#include "content/EnemyTemplates.h"
#include "content/MissionOutcome.h"
#include "content/PlayerRig.h"
#include "content/ShippedLevels.h"
#include "content/scenes/EpisodeScenes.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MissionHud.h"
#include "content/scenes/ObjectiveSetup.h"
#include "content/scenes/StoryPresentation.h"
#include "engine/ai/AiWorld.h"
#include "engine/core/Engine.h"
#include "engine/level/LevelBuilder.h"
#include "game/mission/EnemySpawningPointDetector.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/player/DesktopMouseLook.h"
#include "game/story/EpisodeModeHandler.h"

namespace content {
namespace {

using engine::GameObject;

/// Where enemies come in when the detector finds no spawn point: the same places, off the
/// spawn-point layer.
GameObject& FallbackSpawns(const engine::LevelData& level) {
    GameObject& holder = GameObject::Create("SSpawnHolder");
    for (std::size_t i = 0; i < level.enemySpawns.size(); ++i) {
        GameObject& point = GameObject::Create("SSpawn_" + std::to_string(i), &holder.transform());
        point.transform().SetPosition(level.enemySpawns[i].position);
        point.transform().SetEulerAngles({0, level.enemySpawns[i].yaw, 0});
    }
    return holder;
}

/// The episode's content root: its wave spawner wakes when the mission controller switches it on.
GameObject& EpisodeRoot(const EpisodeSetting& episode, const engine::BuiltLevel& built,
                        GameObject& fallback) {
    GameObject& root = GameObject::Create("Episode" + std::to_string(episode.index + 1) + "Placement");
    root.SetActive(false);
    auto& waves = root.AddComponent<EpisodeModeHandler>();
    waves.PSpawnHolder = &built.playerSpawns->gameObject();
    waves.SSpawnHolder = &fallback;
    return root;
}

/// Finds the enemy spawn points; from the middle of the level its reach covers all of them.
void AddSpawnPointDetector(const engine::LevelData& level) {
    constexpr glm::vec3 kMiddle{0, 1, 0};
    float reach = 50;
    for (const engine::SpawnPoint& point : level.enemySpawns)
        reach = std::max(reach, glm::distance(point.position, kMiddle) + 1);
    GameObject& detector = GameObject::Create("EnemySpawningPointDetector");
    detector.transform().SetPosition(kMiddle);
    detector.AddComponent<EnemySpawningPointDetector>().radius = reach;
}

void FillMissionController(GameManagerScript& mission, GameObject& player, GameObject& episodeRoot,
                           const engine::BuiltLevel& built, int episodeIndex) {
    // The yard's waves are foot soldiers: a boss's death wins the mission at once, so the random
    // draw of an ordinary mission leaves the boss out. Its template keeps its place, so the fixed
    // spawners' enemy ids still name the right kinds.
    mission.Enemies = EnemyTemplates();
    mission.notInRandomDraw = {kBossEnemyID};
    mission.FemaleCompanion = CompanionTemplates();
    if (engine::Transform* companion = built.markers->Find("companion_spawn"))
        mission.fCompanionSpawnPoint = &companion->gameObject();
    mission.player = &player;
    if (engine::Transform* head = player.transform().Find("MainCamera/Head"))
        mission.playerHead = &head->gameObject();
    mission.FPSPlayerData = {&player};
    mission.missionPlacementHolder.assign(static_cast<std::size_t>(episodeIndex) + 1, {});
    mission.missionPlacementHolder.back() = &episodeRoot;
}

}  // namespace

void BuildEpisode(const EpisodeSetting& episode) {
    // A mission started from the menus keeps the live holder, and with it the mission type chosen
    // there: a copy would reset it as it wakes.
    if (!MMDataPersistenceHolderScript::Instance) AddPersistence();
    // Objects wake in the order they were made once the builder is done: the mission controller
    // first, so it is published before the player it puts on a spawn point wakes.
    auto& mission = GameObject::Create("GameManager").AddComponent<GameManagerScript>();
    const engine::LevelData level = LoadShippedLevel(episode.level);
    const engine::BuiltLevel built = engine::BuildLevel(level, NavCacheDirectory());
    engine::AiWorld::Current().SetCoverPoints(level.cover);
    GameObject& player = BuildPlayerRig(level.playerSpawns.front().position, level.playerSpawns.front().yaw);
    GameObject& episodeRoot = EpisodeRoot(episode, built, FallbackSpawns(level));
    AddSpawnPointDetector(level);
    FillMissionController(mission, player, episodeRoot, built, episode.index);
    BuildEnemyPickup(mission);
    BuildMissionHud(mission, player);
    BuildStoryObjectives(level, built, player);
    BuildStoryPresentation(level);
    GameObject::Create("DesktopMouseLook").AddComponent<DesktopMouseLook>();
    player.SetActive(true);
    GameObject::Create("MissionOutcome").AddComponent<MissionOutcome>();
}

void BuildEpisodeYard(engine::Scene&) {
    BuildEpisode(EpisodeSettings().front());
}

}  // namespace content
