#include "content/Scenes.h"

#include "content/BalanceLog.h"
#include "content/MatchOutcome.h"
#include "content/MenuPanelOpener.h"
#include "content/MissionOutcome.h"
#include "content/scenes/ArenaScenes.h"
#include "content/scenes/BossArrivalShowcase.h"
#include "content/scenes/BossShowcase.h"
#include "content/scenes/ConsumablesShowcase.h"
#include "content/scenes/EpisodeIntro.h"
#include "content/scenes/EpisodeScenes.h"
#include "content/scenes/GrenadeShowcase.h"
#include "content/scenes/LevelModeSetup.h"
#include "content/scenes/LoadoutShowcase.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/PanelShowcases.h"
#include "content/scenes/RagdollShowcase.h"
#include "content/scenes/StoryScenes.h"
#include "content/scenes/TDMArenaScenes.h"
#include "content/scenes/UIShowcase.h"
#include "content/scenes/WeaponDisplay.h"
#include "content/scenes/WeaponRack.h"
#include "content/scenes/WeaponShowcase.h"
#include "content/scenes/WeaponStoreScene.h"
#include "content/services/AdsShowcase.h"
#include "content/store/StoreCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MainMenuHandler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/player/AutoplayMenus.h"
#include "game/player/AutoplayPilot.h"
#include "game/store/StoreLedger.h"
#include "game/store/WeaponCatalogue.h"
#include "game/story/EpisodeMissionRecord.h"
#include "game/tdm/MultiplayerHandlerScript.h"

namespace content {

namespace {

/// The run has been through the main menu, rather than straight into one mission or match.
bool throughMenus = false;

}  // namespace

void RegisterScenes(engine::SceneRegistry& scenes) {
    MissionOutcome::BeginRun(false);  // every run registers its scenes first
    MatchOutcome::BeginRun(false);
    throughMenus = false;
    StoreLedger::BeginRun();
    scenes.Register("Splash", BuildSplash);
    scenes.Register("MainMenu", BuildMainMenu);
    scenes.Register("MM", BuildMainMenu);
    scenes.Register("TestArena", BuildTestArena);
    scenes.Register("BotArena", BuildBotArena);
    RegisterEpisodeScenes(scenes);
    scenes.Register("UIShowcase", BuildUIShowcase);
    scenes.Register("BossShowcase", BuildBossShowcase);
    scenes.Register("RagdollShowcase", BuildRagdollShowcase);
    scenes.Register("GrenadeShowcase", BuildGrenadeShowcase);
    scenes.Register("WeaponShowcase", BuildWeaponShowcase);
    scenes.Register("ConsumablesShowcase", BuildConsumablesShowcase);
    for (int arena = 0; arena < static_cast<int>(ArenaSceneNames().size()); ++arena) {
        const std::string& name = ArenaSceneNames()[static_cast<std::size_t>(arena)];
        scenes.Register(name, [arena](engine::Scene&) { BuildArena(arena); });
        scenes.Register(name + "Overview", [arena](engine::Scene&) { BuildArenaOverview(arena); });
    }
    scenes.Register("WeaponDisplay", BuildWeaponDisplay);
    scenes.Register("WeaponSelection", BuildWeaponSelection);
    scenes.Register("WeaponRack", BuildWeaponRack);
    scenes.Register("AdsShowcase", BuildAdsShowcase);
    RegisterPanelShowcases(scenes);
    for (int episode = 0; episode < static_cast<int>(EpisodeSceneNames().size()); ++episode)
        scenes.Register("Episode_" + std::to_string(episode + 1),
                        [episode](engine::Scene&) { BuildEpisodeIntro(episode); });
    scenes.Register("BossArrivalShowcase", BuildBossArrivalShowcase);
    scenes.Register("MenuLoadout", BuildLoadoutShowcase);
}

namespace {

/// The teams of a match started from the command line, drawn as the matchmaking panel draws them.
void DrawTeams(MMDataPersistenceHolderScript& holder) {
    engine::GameObject& object = engine::GameObject::Create("Matchmaking");
    object.SetActive(false);
    auto& matchmaking = object.AddComponent<MultiplayerHandlerScript>();
    for (const std::string& name : BotNames()) matchmaking.BOTS.emplace_back(0, name);
    matchmaking.DrawTeams(holder);
    engine::Destroy(&object);
}

}  // namespace

bool OpenMenuPanelWhenUp(const std::string& name) {
    static const std::pair<const char*, Screens> kPanels[] = {
        {"modes", Screens::iapShopGold},       {"story", Screens::iapShopAll},
        {"campaign", Screens::LevelSelection}, {"arenas", Screens::ModeSelectionTDM},
        {"exit", Screens::ExitScreen},         {"settings", Screens::SettingScreen},
        {"profile", Screens::iapShopCash},     {"ranks", Screens::XP_screen},
        {"squad", Screens::WeaponSelection},   {"solo", Screens::ModeSelection},
        {"loadout", Screens::Loadout}};
    // The first place's levels, laid over the solo panel.
    const bool soloLevels = name == "solo-levels";
    for (const auto& [panel, screen] : kPanels) {
        if (name != panel && !(soloLevels && screen == Screens::ModeSelection)) continue;
        engine::GameObject& opener = engine::GameObject::Create("MenuPanelOpener");
        engine::SceneManager::DontDestroyOnLoad(opener);
        auto& opens = opener.AddComponent<MenuPanelOpener>();
        opens.screen = screen;
        if (soloLevels) opens.press = "Cards/SoloEnv_0";
        return true;
    }
    return false;
}

bool MainMenuInteractive() {
    const MainMenuController* menu = MainMenuController::instance;
    return menu && !menu->OpenPanels.empty();
}

void NoteMenuVisit() {
    throughMenus = true;
}

std::string PrepareMission(int mode, int episode, int mission) {
    MissionOutcome::BeginRun(true);
    MatchOutcome::BeginRun(true);
    AddPersistence();
    // A first run draws its set-up (the player's name) from the random numbers: start the mission
    // from the run's seed again, so a seed plays the same mission on a fresh or a used store.
    engine::Random::InitState(engine::Engine::Current().config().seed);
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    holder->selectedMode = mode;
    holder->selectedEpisode = episode;
    holder->selectedMission = mission;
    constexpr int kTeamDeathmatch = 1;
    if (mode == kTeamDeathmatch) {
        if (episode < 0 || episode >= static_cast<int>(ArenaSceneNames().size())) return {};
        DrawTeams(*holder);
        return ArenaSceneNames()[static_cast<std::size_t>(episode)];
    }
    if (episode < 0 || episode >= static_cast<int>(holder->episodeSceneName.size())) return {};
    // An episode has its twenty missions; the level-based mode its few levels.
    constexpr int kLevelBased = 2;
    if (mission < 0 || mission >= (mode == kLevelBased ? kSoloLevels : kMissionsPerEpisode)) return {};
    return holder->episodeSceneName[static_cast<std::size_t>(episode)];
}

void StartAutoplay() {
    engine::GameObject& pilot = engine::GameObject::Create("Autoplay");
    engine::SceneManager::DontDestroyOnLoad(pilot);
    pilot.AddComponent<AutoplayPilot>();
    pilot.AddComponent<AutoplayMenus>();
    pilot.AddComponent<BalanceLog>();
}

namespace {

/// A run of missions and matches keeps the missions' fields as they are; the match fields that
/// share a name are told apart.
std::string MatchFieldsAfterMission(std::string match) {
    for (const char* key : {"result=", "kills=", "coins="})
        if (const auto at = match.find(std::string(" ") + key); at != std::string::npos)
            match.insert(at + 1, "tdm_");
    return match;
}

/// Coins spent on weapons in the run and the catalogue weapons owned at its end.
std::string StoreFields() {
    return " spent=" + std::to_string(StoreLedger::SpentThisRun()) +
           " weapons=" + std::to_string(WeaponCatalogue::OwnedCount(ShippedCatalogue()));
}

}  // namespace

std::string OutcomeSummary() {
    const std::string match = MatchOutcome::Summary();
    std::string mission = MissionOutcome::Summary();
    if (throughMenus) {
        // A run through the menus always tells how many of each it played, and what the store took.
        if (mission.empty()) mission = "missions=0";
        return mission + " " + (match.empty() ? std::string("matches=0") : MatchFieldsAfterMission(match)) +
               (mission == "missions=0" && match.empty() ? " result=running" : "") + StoreFields() +
               " solo=" + std::to_string(MissionOutcome::SoloLevels());
    }
    if (!mission.empty()) return match.empty() ? mission : mission + " " + MatchFieldsAfterMission(match);
    if (!match.empty()) return match;
    const std::string arena = BotArenaSummary();
    return (arena.empty() ? "" : arena + " ") + "result=running";
}

}  // namespace content
