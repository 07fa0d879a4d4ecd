/*
 * Turns the names drawn in the menu into soldiers in the arena. Awake takes the team sizes from
 * the data holder, switches the scene objects over, places the player and starts SpawnTeams, which
 * runs SpawnSide for team A and then for team B. Spawn points are picked at random from the team's
 * own list.
 */
#include "game/tdm/TDMGamePlayHnadlerScript.h"

#include "engine/core/Random.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/PlayerCompanionHandlerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

TDMGamePlayHnadlerScript* TDMGamePlayHnadlerScript::Instance = nullptr;

namespace {

constexpr float kFirstSpawnDelay = 3;
constexpr float kSpawnGap = 0.35f;

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& object : objects)
        if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void TDMGamePlayHnadlerScript::Awake() {
    Instance = this;
    msh = MMDataPersistenceHolderScript::Instance;
    // Without a holder the counts keep their field values; at the default 0, team A's loop gets -1
    // and spawns nobody.
    if (const MMDataPersistenceHolderScript* holder = msh.get()) {
        companionTeamA = static_cast<int>(holder->TeamBlueNames.size());
        teamBBots = static_cast<int>(holder->TeamRedNames.size());
    }
    SetAllActive(objDisableOnStart, false);
    SetAllActive(objEnableOnStart, true);
    GameManagerScript* mission = GameManagerScript::Instance;
    engine::Transform* at = RandomPoint(teamAPlayerPos);
    // If the mission, its player or a spawn point is missing, the player stays where it is and the
    // teams still spawn.
    if (mission && mission->player && at) {
        mission->ResetPlayerFPSPosition(*at);
        mission->player->transform().SetRotation(at->rotation());
    }
    StartCoroutine(SpawnTeams());
}

void TDMGamePlayHnadlerScript::OnDestroy() {
    // Another instance may have taken the slot in its own Awake; clearing it unchecked would drop
    // that one.
    if (Instance == this) Instance = nullptr;
}

engine::Transform* TDMGamePlayHnadlerScript::RandomPoint(
    const std::vector<engine::Ref<engine::GameObject>>& points) const {
    if (points.empty()) return nullptr;
    engine::GameObject* point =
        points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].get();
    // Null stands for an empty list as well as a missing point object, and callers test for it.
    return point ? &point->transform() : nullptr;
}

engine::Routine TDMGamePlayHnadlerScript::SpawnTeams() {
    co_await engine::WaitForSeconds(kFirstSpawnDelay);
    // The player is one of team A.
    co_await StartCoroutine(SpawnSide(playerCompanion, companionTeamA - 1, teamAPlayerPos, true));
    // Waits for team A to finish: with five names, four teammates take 4 x 0.35 = 1.4 s, so the
    // enemies start about 4.4 s after Awake.
    co_await StartCoroutine(SpawnSide(teamBCompanion, teamBBots, teamBPlayerPos, false));
}

engine::Routine TDMGamePlayHnadlerScript::SpawnSide(
    const std::vector<engine::Prefab>& templates, int count,
    const std::vector<engine::Ref<engine::GameObject>>& points, bool named) {
    for (int i = 0; i < count; ++i) {
        // Drawn anew for each member, so two of them can get the same point.
        engine::Transform* at = RandomPoint(points);
        const auto slot = static_cast<std::size_t>(i);
        // A count above the number of templates leaves the extra slots empty; templates are not
        // reused.
        if (slot < templates.size() && templates[slot] && at) {
            engine::GameObject* copy = engine::Instantiate(templates[slot], at->position(), at->rotation());
            auto* companion = copy && named ? copy->GetComponent<PlayerCompanionHandlerScript>() : nullptr;
            const MMDataPersistenceHolderScript* holder = msh.get();
            // The name follows the companionID set on the soldier, not its spawn slot, so the ID
            // is checked against the list before it is used as an index.
            if (companion && holder && companion->companionID >= 0 &&
                companion->companionID < static_cast<int>(holder->TeamBlueNames.size()))
                companion->ToSetCompanionName(
                    holder->TeamBlueNames[static_cast<std::size_t>(companion->companionID)]);
        }
        co_await engine::WaitForSeconds(kSpawnGap);  // an empty template slot costs its wait too
    }
}
