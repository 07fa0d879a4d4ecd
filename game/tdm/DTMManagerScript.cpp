/*
 * Runs a match from Start on: it builds the rosters, keeps the score, brings the fallen back and
 * shows the result. Team totals and the members' own counters are separate, and raising one does
 * not raise the other. Both teams' points end in Score, which asks for the result screen at the
 * target. Delayed work runs either as a call by name through Invoke or as a coroutine, as for the
 * bots' respawns and the status line. A member id is the position in the roster and also in the
 * list of templates, so these lists must keep the same order.
 */
#include "game/tdm/DTMManagerScript.h"

#include "engine/ai/HealthScript.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/PlayerCompanionHandlerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"
#include "game/tdm/TDMGamePlayHnadlerScript.h"
#include "game/tdm/TDM_EnemyController.h"
#include "game/weapons/raycastfire.h"

DTMManagerScript* DTMManagerScript::Instance = nullptr;

namespace {

constexpr float kPlayerRespawnDelay = 5;
constexpr float kBotRespawnDelay = 10;
constexpr float kEndScreenDelay = 2;
const glm::vec4 kStatusWhite{1, 1, 1, 1};
const glm::vec4 kStatusRed{0.95f, 0.25f, 0.2f, 1};
const glm::vec4 kStatusGreen{0.3f, 0.9f, 0.35f, 1};
const glm::vec4 kStatusYellow{1, 0.85f, 0.2f, 1};

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& object : objects)
        if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetStatus(engine::Text* label, const char* text, const glm::vec4& color) {
    if (!label) return;
    label->text = text;
    label->color = color;
}

// The pointer leads into the vector and is good only while the vector does not change. An unknown
// id gives null, which the callers skip.
PlayerInfo* MemberWithID(std::vector<PlayerInfo>& team, int id) {
    for (PlayerInfo& member : team)
        if (member.playerID == id) return &member;
    return nullptr;
}

// The position of a name becomes the member's id, the same number that later picks the template
// for a respawn.
std::vector<PlayerInfo> Roster(const std::vector<std::string>& names) {
    std::vector<PlayerInfo> roster;
    for (std::size_t i = 0; i < names.size(); ++i) roster.emplace_back(static_cast<int>(i), names[i]);
    return roster;
}

/// How much tougher each further respawned enemy gets, by the matches played so far.
float HealthStep(int matchesPlayed) {
    // Only these exact counts raise the step: 5 matches give 30, while 4 or 6 fall to the default
    // of 10.
    switch (matchesPlayed) {
        case 3:
            return 20;
        case 5:
            return 30;
        case 7:
            return 40;
        case 9:
            return 50;
        default:
            return 10;
    }
}

}  // namespace

void DTMManagerScript::Awake() {
    Instance = this;
}

void DTMManagerScript::OnDestroy() {
    // A newer manager may have taken over the pointer in Awake; destroying the older one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void DTMManagerScript::Start() {
    engine::PlayerPrefs::SetInt(keys::isTDMT, 1);
    msh = MMDataPersistenceHolderScript::Instance;
    engine::Time::SetTimeScale(1);
    // Without a holder the rosters stay as they are, and the counters find a member only if one
    // was already there. Likewise, the spawn points keep their present values when there is no
    // arena.
    if (const MMDataPersistenceHolderScript* holder = msh.get()) {
        teamAplayersData = Roster(holder->TeamBlueNames);
        teamBplayersData = Roster(holder->TeamRedNames);
    }
    if (const TDMGamePlayHnadlerScript* arena = TDMGamePlayHnadlerScript::Instance) {
        teamAPos = arena->teamAPlayerPos;
        teamBPos = arena->teamBPlayerPos;
    }
    SetAllActive(objToDisable, false);
    SetAllActive(objToEnable, true);
    ResetPlayerHealth();
    StartCoroutine(UpdatingMatchStatus());
}

// Goes from the player to its controller and on to its gun. A missing link gives -1, an id that
// Roster never hands out.
int DTMManagerScript::playerID() const {
    const engine::GameObject* player = OwnPlayer.get();
    const auto* controller = player ? player->GetComponent<playercontroller>() : nullptr;
    const raycastfire* gun = controller ? controller->rFire.get() : nullptr;
    return gun ? gun->playerID : -1;
}

void DTMManagerScript::ResetPlayerHealth() {
    engine::GameObject* player = OwnPlayer.get();
    auto* controller = player ? player->GetComponent<playercontroller>() : nullptr;
    if (!controller) return;
    controller->hitpoints = controller->maxhitpoints = playerHealth;
    controller->playerHealthDiveder = healthDivider;
}

engine::Routine DTMManagerScript::UpdatingMatchStatus() {
    // The loop has no exit of its own; the two waits in each round are what give control back to
    // the engine.
    for (;;) {
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 5)));
        SetStatus(statusTag.get(), "50 KILLS TO WIN!", kStatusWhite);
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 5)));
        if (TeamAKills < TeamBKills) {
            SetStatus(statusTag.get(), "LOSING", kStatusRed);
            ToSetWinningSideLogo(1);
        } else if (TeamAKills > TeamBKills) {
            SetStatus(statusTag.get(), "WINNING", kStatusGreen);
            ToSetWinningSideLogo(0);
        } else {
            // A draw changes only the line, so the logo stays as it was last set.
            SetStatus(statusTag.get(), "DRAW", kStatusYellow);
        }
    }
}

// Credits one member and leaves the team's total alone, which DoIncrementInTeamAKills raises. An
// id that is not in the roster is ignored.
void DTMManagerScript::IncreamntInTeamAKillsCounter(int id) {
    if (PlayerInfo* member = MemberWithID(teamAplayersData, id)) ++member->playerKills;
}

void DTMManagerScript::IncreamntInTeamBKillsCounter(int id) {
    if (PlayerInfo* member = MemberWithID(teamBplayersData, id)) ++member->playerKills;
}

void DTMManagerScript::IncreamntInTeamADeathsCounter(int id) {
    if (PlayerInfo* member = MemberWithID(teamAplayersData, id)) ++member->playerDeaths;
}

void DTMManagerScript::IncreamntInTeamBDeathsCounter(int id) {
    if (PlayerInfo* member = MemberWithID(teamBplayersData, id)) ++member->playerDeaths;
}

void DTMManagerScript::DoIncrementInTeamAKills() {
    Score(TeamAKills, teamAT.get(), teamAResultBar.get());
}

void DTMManagerScript::DoIncrementInTeamBKills() {
    Score(TeamBKills, teamBT.get(), teamBResultBar.get());
}

// The reference is to the team's own counter, so one body serves both teams. Label and bar are
// optional and do not affect the count.
void DTMManagerScript::Score(int& kills, engine::Text* label, engine::Image* bar) {
    ++kills;
    if (label) label->text = std::to_string(kills);
    // Every kill past the target asks again; the end screen shows once whatever it is asked.
    if (kills >= kKillTarget) Invoke("EnableResultScreen", kEndScreenDelay);
    // The cast keeps the fraction: 25 kills fill 25 / 50 = 0.5, where integer division would give
    // 0 up to the 49th kill.
    if (bar) bar->fillAmount = static_cast<float>(kills) / kKillTarget;
}

// The totals are compared when this runs, 2 s after it was asked for, so later kills still count.
// A 50 to 49 can have become 50 to 50, which shows the victory tag with its caption changed to a
// draw.
void DTMManagerScript::EnableResultScreen() {
    if (TeamAKills < TeamBKills) {
        SetActive(defeatTAG, true);
    } else {
        if (TeamAKills == TeamBKills && victoryTag) {
            victoryTag->text = "DRAW";
            victoryTag->color = kStatusYellow;
        }
        SetActive(victoryTAG, true);
    }
    // The canvas opens after the tag has been chosen, so the result is already in place when the
    // screen appears.
    OpenEndCanvas(mainCanvas.get());
}

void DTMManagerScript::OpenEndCanvas(engine::Canvas* canvas) {
    if (!canvas) return;
    canvas->SetEnabled(true);
    canvas->gameObject().SetActive(true);
}

void DTMManagerScript::RespawnPlayer() {
    DoIncrementInTeamBKills();
    // Invoke goes by this string, which the message table in the header links to the method. The
    // string and the table entry have to change together.
    Invoke("RePosMainPlayer", kPlayerRespawnDelay);
}

void DTMManagerScript::RePosMainPlayer() {
    if (engine::GameObject* body = engine::GameObject::FindWithTag("DeadPlayer")) engine::Destroy(body);
    if (engine::Animator* screen = damageScreen.get()) screen->SetTrigger("isIdle");
    SetActive(invincibleObj, true);
    ResetPlayerHealth();
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->ToSetTDMPlayerUI(true);
    GameManagerScript* mission = GameManagerScript::Instance;
    engine::Transform* at = RandomSpawn(teamAPos);
    if (!mission || !at) return;
    // The player is placed before the switch, so control passes to a player already at the spawn
    // point.
    mission->ResetPlayerFPSPosition(*at);
    mission->SwitchToFPSController();
}

// Gives null for an empty list and for a chosen point that no longer exists, so callers have to
// test the result. The random number is used directly as an index, which relies on Range leaving
// out its upper bound.
engine::Transform* DTMManagerScript::RandomSpawn(
    const std::vector<engine::Ref<engine::GameObject>>& points) const {
    if (points.empty()) return nullptr;
    engine::GameObject* point =
        points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].get();
    return point ? &point->transform() : nullptr;
}

// Hands back the object and not its transform, because SpawnObject keeps the point as a Ref
// through its wait.
engine::GameObject* DTMManagerScript::SpawnObjectAt(
    const std::vector<engine::Ref<engine::GameObject>>& points) const {
    engine::Transform* at = RandomSpawn(points);
    return at ? &at->gameObject() : nullptr;
}

// The death is counted before the range check, so it is recorded even for a member without a
// template. The spawn point is drawn now, not when the wait ends.
void DTMManagerScript::SpawnTeamBCompanion(int companionID) {
    IncreamntInTeamBDeathsCounter(companionID);
    if (companionID < 0 || companionID >= static_cast<int>(TDMEnemies.size())) return;
    StartCoroutine(SpawnObject(TDMEnemies[static_cast<std::size_t>(companionID)], SpawnObjectAt(teamBPos), 1,
                               companionID));
}

void DTMManagerScript::SpawnTeamACompanion(int companionID) {
    IncreamntInTeamADeathsCounter(companionID);
    if (companionID < 0 || companionID >= static_cast<int>(companionMembers.size())) return;
    StartCoroutine(SpawnObject(companionMembers[static_cast<std::size_t>(companionID)],
                               SpawnObjectAt(teamAPos), 0, companionID));
}

// Serves both teams: the component found on the new copy decides how it is set up, and the team
// argument is not read. Parameters are taken by value so that they last through the wait.
engine::Routine DTMManagerScript::SpawnObject(engine::Prefab obj, engine::Ref<engine::GameObject> pos,
                                              int /*teamID*/, int companionID) {
    co_await engine::WaitForSeconds(kBotRespawnDelay);
    // The point may have been destroyed during the wait, so it is looked up only now; without it
    // nobody is spawned.
    engine::GameObject* point = pos.get();
    engine::Transform* at = point ? &point->transform() : nullptr;
    if (!at || !obj) co_return;
    engine::GameObject* copy = engine::Instantiate(obj, at->position(), at->rotation());
    if (!copy) co_return;
    if (auto* enemy = copy->GetComponent<TDM_EnemyController>()) {
        // The bonus goes on top of the template's health and grows only afterwards. With no
        // matches played, the first three enemy respawns bring 10, 20 and 30 extra; with 5 played
        // they bring 10, 40 and 70.
        if (auto* health = copy->GetComponent<engine::HealthScript>())
            health->health += healthIncrementAmount;
        // The copy takes over the id of the member it replaces, so its template and roster entry
        // stay the same.
        enemy->companionID = companionID;
        healthIncrementAmount += HealthStep(engine::PlayerPrefs::GetInt(keys::isTDMPlayed));
    }
    if (auto* companion = copy->GetComponent<PlayerCompanionHandlerScript>()) {
        companion->companionID = companionID;
        // Names come from team A's roster only. If the id is not in it, the copy keeps the name
        // its template has.
        if (const PlayerInfo* member = MemberWithID(teamAplayersData, companionID))
            companion->ToSetCompanionName(member->playerName);
    }
}

// All logos go off before one goes on, so at most one shows; an id outside the list leaves none.
void DTMManagerScript::ToSetWinningSideLogo(int teamID) {
    SetAllActive(teamLogos, false);
    if (teamID >= 0 && teamID < static_cast<int>(teamLogos.size()))
        SetActive(teamLogos[static_cast<std::size_t>(teamID)], true);
}
