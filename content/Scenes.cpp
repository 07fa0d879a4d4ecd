#include "content/Scenes.h"

#include "content/MissionOutcome.h"
#include "content/scenes/ArenaScenes.h"
#include "content/scenes/BossShowcase.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/RagdollShowcase.h"
#include "content/scenes/StoryScenes.h"
#include "content/scenes/UIShowcase.h"
#include "content/scenes/WeaponDisplay.h"
#include "content/scenes/WeaponShowcase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/player/AutoplayMenus.h"
#include "game/player/AutoplayPilot.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& scenes) {
    MissionOutcome::BeginRun(false);  // every run registers its scenes first
    scenes.Register("Splash", BuildSplash);
    scenes.Register("MainMenu", BuildMainMenu);
    scenes.Register("MM", BuildMainMenu);
    scenes.Register("TestArena", BuildTestArena);
    scenes.Register("BotArena", BuildBotArena);
    scenes.Register(EpisodeSceneNames()[0], BuildEpisodeYard);
    scenes.Register("UIShowcase", BuildUIShowcase);
    scenes.Register("BossShowcase", BuildBossShowcase);
    scenes.Register("RagdollShowcase", BuildRagdollShowcase);
    scenes.Register("WeaponShowcase", BuildWeaponShowcase);
    scenes.Register("WeaponDisplay", BuildWeaponDisplay);
}

std::string PrepareMission(int mode, int episode, int mission) {
    MissionOutcome::BeginRun(true);
    AddPersistence();
    // A first run draws its set-up (the player's name) from the random numbers: start the mission
    // from the run's seed again, so a seed plays the same mission on a fresh or a used store.
    engine::Random::InitState(engine::Engine::Current().config().seed);
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    holder->selectedMode = mode;
    holder->selectedEpisode = episode;
    holder->selectedMission = mission;
    constexpr int kTeamDeathmatch = 1;  // its arenas come with the matchmaking screen
    if (mode == kTeamDeathmatch || episode >= static_cast<int>(holder->episodeSceneName.size())) return {};
    return holder->episodeSceneName[static_cast<std::size_t>(episode)];
}

void StartAutoplay() {
    engine::GameObject& pilot = engine::GameObject::Create("Autoplay");
    engine::SceneManager::DontDestroyOnLoad(pilot);
    pilot.AddComponent<AutoplayPilot>();
    pilot.AddComponent<AutoplayMenus>();
}

std::string OutcomeSummary() {
    if (std::string mission = MissionOutcome::Summary(); !mission.empty()) return mission;
    const std::string arena = BotArenaSummary();
    return (arena.empty() ? "" : arena + " ") + "result=running";
}

}  // namespace content
