#include "content/scenes/TDMArenaScenes.h"

#include <filesystem>

#include "content/EnemyTemplates.h"
#include "content/MatchOutcome.h"
#include "content/PlayerRig.h"
#include "content/ShippedLevels.h"
#include "game/tdm/BotNameLoader.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MissionHud.h"
#include "content/scenes/TDMHud.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/Engine.h"
#include "engine/level/LevelBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/PlayerCompanionHandlerScript.h"
#include "game/player/DesktopMouseLook.h"
#include "game/player/playercontroller.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/TDMGamePlayHnadlerScript.h"
#include "game/tdm/TDMNameTag.h"
#include "game/tdm/TDM_EnemyController.h"
#include "game/weapons/raycastfire.h"

namespace content {
namespace {

using engine::GameObject;

constexpr int kTeamSize = 5;
constexpr int kPlayerMemberID = 1;  // the matchmaking panel puts the player second in team A
/// Kind of soldier of each member slot, the same on both sides: two riflemen, a scout, a brawler
/// and a marksman.
constexpr int kSlotKinds[kTeamSize] = {2, 0, 1, 4, 2};
constexpr float kMatchPlayerHealth = 1000;
/// Every arena soldier starts this strong, so the enemies' growing respawn health tips a match
/// rather than decides it.
constexpr float kSoldierHealth = 700;
constexpr float kNameHeight = 2.3f;

struct ArenaInfo {
    const char* scene;
    const char* level;
};
constexpr ArenaInfo kArenas[] = {{"TDMContainerTerminal", "tdm_container_terminal.json"},
                                 {"TDMTownSquare", "tdm_town_square.json"},
                                 {"TDMDesertOutpost", "tdm_desert_outpost.json"}};

std::vector<engine::Ref<engine::GameObject>> Children(engine::Transform* holder) {
    std::vector<engine::Ref<engine::GameObject>> points;
    if (holder)
        for (int i = 0; i < holder->childCount(); ++i)
            points.emplace_back(&holder->GetChild(i)->gameObject());
    return points;
}

/// The canvas the teammates' names are drawn on, made with the arena.
engine::Ref<GameObject> nameTagCanvas;

/// The teammate's name over its head, on the name-tag canvas, in the blue of its side.
void AddNameTag(GameObject& soldier, PlayerCompanionHandlerScript& companion) {
    GameObject* canvas = nameTagCanvas.get();
    auto* parent = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!parent) return;
    GameObject& anchor = GameObject::Create("NameAnchor", &soldier.transform());
    anchor.transform().SetLocalPosition({0, kNameHeight, 0});
    engine::RectTransform& rt = engine::UISystem::CreateElement("NameTag", *parent);
    rt.sizeDelta = {360, 40};
    rt.pivot = {0.5f, 0};
    engine::Text& label = rt.gameObject().AddComponent<engine::Text>();
    label.fontSize = 34;
    label.fontStyle = engine::FontStyle::Bold;
    label.color = kNameTagColor;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.effect = engine::TextEffect::Outline;
    rt.gameObject().AddComponent<TDMNameTag>().anchor = &anchor;
    companion.companionName = &label;
}

engine::Prefab Teammate(int memberID) {
    return TeamSoldierTemplate(kSlotKinds[memberID], engine::kTeamA, memberID, [memberID](GameObject& root) {
        root.GetComponent<engine::HealthScript>()->health = kSoldierHealth;
        auto& companion = root.AddComponent<PlayerCompanionHandlerScript>();
        companion.companionID = memberID;
        AddNameTag(root, companion);
    });
}

engine::Prefab Enemy(int memberID) {
    return TeamSoldierTemplate(kSlotKinds[memberID], engine::kTeamB, memberID, [memberID](GameObject& root) {
        root.GetComponent<engine::HealthScript>()->health = kSoldierHealth;
        root.AddComponent<TDM_EnemyController>().companionID = memberID;
    });
}

/// The body left where the player fell until the respawn clears it away.
engine::Prefab MatchBody() {
    return engine::Prefab("TDM_Deadplayer", [](GameObject& root) {
        root.tag = "DeadPlayer";
        GameObject& body = GameObject::Create("Body", &root.transform());
        body.transform().SetLocalPosition({0, 0.4f, 0});
        body.transform().SetLocalEulerAngles({90, 0, 0});
        body.transform().SetLocalScale({0.8f, 0.9f, 0.8f});
        engine::Material look;
        look.color = {kTeamBlue[0], kTeamBlue[1], kTeamBlue[2], 1};
        body.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule, look);
    });
}

/// The player as the second member of team A.
GameObject& MatchPlayer(const engine::LevelData& level) {
    const engine::SpawnPoint& start = level.teamASpawns.front();
    GameObject& player = BuildPlayerRig(start.position, start.yaw);
    auto& controller = *player.GetComponent<playercontroller>();
    controller.rFire->playerID = kPlayerMemberID;
    controller.TDM_Deadplayer = MatchBody();
    player.GetComponent<engine::TargetScript>()->memberID = kPlayerMemberID;
    return player;
}

GameObject& ArenaRoot(const engine::BuiltLevel& built) {
    GameObject& root = GameObject::Create("TDMArena");
    root.SetActive(false);
    auto& arena = root.AddComponent<TDMGamePlayHnadlerScript>();
    arena.teamAPlayerPos = Children(built.teamASpawns);
    arena.teamBPlayerPos = Children(built.teamBSpawns);
    for (int id = 0; id < kTeamSize; ++id) {
        if (id != kPlayerMemberID) arena.playerCompanion.push_back(Teammate(id));
        arena.teamBCompanion.push_back(Enemy(id));
    }
    return root;
}

DTMManagerScript& MatchManager(GameObject& player) {
    GameObject& root = GameObject::Create("TDMManager");
    root.SetActive(false);
    auto& match = root.AddComponent<DTMManagerScript>();
    match.OwnPlayer = &player;
    // A match player stands a few more hits than a bot (whose respawns grow tougher), and the
    // health number reads it as it is.
    match.playerHealth = kMatchPlayerHealth;
    match.healthDivider = 1;
    for (int id = 0; id < kTeamSize; ++id) {
        match.TDMEnemies.push_back(Enemy(id));
        match.companionMembers.push_back(id == kPlayerMemberID ? engine::Prefab() : Teammate(id));
    }
    return match;
}

}  // namespace

const std::vector<std::string>& ArenaSceneNames() {
    static const std::vector<std::string> names{kArenas[0].scene, kArenas[1].scene, kArenas[2].scene};
    return names;
}

const std::vector<std::string>& BotNames() {
    static const std::vector<std::string> names = [] {
        const auto path = std::filesystem::path(AssetsDirectory()) / "data" / "bot_names.json";
        BotNameLoadResult result = BotNameLoader::Load(path.string());
        if (!result) StopForBadData(result.error);
        return std::move(result.names);
    }();
    return names;
}

void BuildArenaOverview(int arenaIndex) {
    const engine::LevelData level = LoadShippedLevel(kArenas[arenaIndex].level);
    engine::BuildLevel(level, NavCacheDirectory());
    auto& camera = GameObject::Create("OverviewCamera");
    camera.transform().SetPosition({-30, 52, -46});
    camera.transform().LookAt({0, 0, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 55;
    // The arena's fog is for a soldier's eye; from up here it would hide the whole layout.
    if (engine::Renderer* renderer = engine::Renderer::Find()) renderer->settings().fog = false;
}

void BuildArena(int arenaIndex) {
    AddPersistence();
    auto& mission = GameObject::Create("GameManager").AddComponent<GameManagerScript>();
    const engine::LevelData level = LoadShippedLevel(kArenas[arenaIndex].level);
    const engine::BuiltLevel built = engine::BuildLevel(level, NavCacheDirectory());
    engine::AiWorld::Current().SetCoverPoints(level.cover);
    // Beneath every HUD canvas: a name over a head never covers a button or a counter.
    nameTagCanvas = &engine::UISystem::CreateCanvas("NameTags", -1).gameObject();
    GameObject& player = MatchPlayer(level);
    mission.player = &player;
    if (engine::Transform* head = player.transform().Find("MainCamera/Head"))
        mission.playerHead = &head->gameObject();
    mission.FPSPlayerData = {&player};
    GameObject& arena = ArenaRoot(built);
    mission.TDMEnvDataHolde.assign(static_cast<std::size_t>(arenaIndex) + 1, {});
    mission.TDMEnvDataHolde.back() = &arena;
    DTMManagerScript& match = MatchManager(player);
    mission.TDMManager = &match.gameObject();
    BuildMissionHud(mission, player);
    BuildTDMHud(match, player);
    GameObject::Create("DesktopMouseLook").AddComponent<DesktopMouseLook>();
    GameObject::Create("MatchOutcome").AddComponent<MatchOutcome>();
}

}  // namespace content
