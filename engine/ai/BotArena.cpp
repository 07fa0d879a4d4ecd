/*
 * Runs a fight between two squads from building the level to the final score. Create checks and
 * builds the level, fills the member list once and spawns everyone; from then on Update moves each
 * member between alive and down. A member outlives its soldiers: its id and team stay, while its
 * health reference is replaced at each spawn. Squads are wired again after spawns, because a new
 * soldier starts without ties to the others.
 */
#include "engine/ai/BotArena.h"

#include <memory>

#include "engine/ai/AiWorld.h"
#include "engine/ai/BotSoldier.h"
#include "engine/ai/FormationFollower.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/SquadCaptain.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/Engine.h"
#include "engine/level/LevelBuilder.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

/// One behaviour type per squad slot: the captain a rifleman, then an aggressive one, a cautious
/// one, a marksman and another rifleman.
constexpr int kSlotTypes[BotArena::kTeamSize] = {0, 1, 2, 3, 0};
constexpr float kCorpseSeconds = 3;

}  // namespace

bool BotArena::PrepareLevel(const LevelData& level) {
    if (!BuildLevel(level).navigable) return false;
    AiWorld::Current().SetCoverPoints(level.cover);
    return true;
}

BotArena* BotArena::Create(const LevelData& level) {
    // The tests run left to right, so a level without spawns is turned down before anything is
    // built. Spawn relies on both lists having an entry.
    if (level.teamASpawns.empty() || level.teamBSpawns.empty() || !PrepareLevel(level)) return nullptr;
    BotArena& arena = GameObject::Create("BotArena").AddComponent<BotArena>();
    arena.spawns_[kTeamA] = level.teamASpawns;
    arena.spawns_[kTeamB] = level.teamBSpawns;
    arena.SpawnAll();
    return &arena;
}

void BotArena::SpawnAll() {
    for (int team : {kTeamA, kTeamB})
        for (int slot = 0; slot < kTeamSize; ++slot) {
            Member& m = members_.emplace_back();
            m.team = team;
            // One number names both side and slot: team 1, slot 3 gets id 8, and 8 % 5 gives slot
            // 3 back in Spawn.
            m.id = team * kTeamSize + slot;
        }
    for (Member& m : members_) Spawn(m);
    RewireSquad(kTeamA);
    RewireSquad(kTeamB);
}

void BotArena::Spawn(Member& member) {
    const int slot = member.id % kTeamSize;
    BotSoldierSpec spec;
    spec.team = member.team;
    spec.memberID = member.id;
    spec.aiType = kSlotTypes[slot];
    const Prefab soldier("BotSoldier", [spec, slot](GameObject& root) {
        BotSoldier::Build(root, spec);
        if (slot == 0)
            root.AddComponent<SquadCaptain>();
        else
            root.AddComponent<FormationFollower>();
    });
    const auto& spawns = spawns_[member.team];
    const SpawnPoint& at =
        spawns[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spawns.size())))];
    GameObject* bot = Instantiate(soldier, at.position, Transform::Euler({0, at.yaw, 0}));
    bot->GetComponent<NavAgent>()->Warp(at.position);
    member.health = bot->GetComponent<HealthScript>();
    member.down = false;
}

void BotArena::Update() {
    bool respawned[2] = {false, false};
    for (Member& m : members_) {
        // The down flag makes a death count once, although the corpse stays dead over many frames.
        // Credit reads the old health record, so it must run before Spawn replaces it.
        if (!m.down && m.health && m.health->IsDead()) {
            m.down = true;
            m.respawnIn = respawnDelay;
            Credit(m);
            // With the default delay of 4 s the corpse goes, after 3 s, before the bot returns; a
            // delay under 3 s would have both in the scene for a while.
            Destroy(&m.health->gameObject(), kCorpseSeconds);
        } else if (m.down && (m.respawnIn -= Time::deltaTime()) <= 0) {
            Spawn(m);
            respawned[m.team] = true;
        }
    }
    // Wiring waits until the loop is over, so several returns in one frame need a single pass per
    // side, and that pass sees them all.
    for (int team : {kTeamA, kTeamB})
        if (respawned[team]) RewireSquad(team);
}

void BotArena::Credit(const Member& victim) {
    // An id that no member carries scores for nobody, and neither does a kill within the victim's
    // own side.
    const Member* killer = MemberWithID(victim.health->hitBy);
    if (killer == nullptr || killer->team == victim.team) return;
    ++(killer->team == kTeamA ? result_.teamAKills : result_.teamBKills);
}

const BotArena::Member* BotArena::MemberWithID(int id) const {
    for (const Member& m : members_)
        if (m.id == id) return &m;
    return nullptr;
}

/// The captain (slot 0) leads every other live member of its side.
void BotArena::RewireSquad(int team) {
    SquadCaptain* captain = nullptr;
    std::vector<FormationFollower*> followers;
    for (const Member& m : members_) {
        // A corpse keeps its components until it is destroyed, so without the down test a dead
        // captain could be handed the squad.
        if (m.team != team || m.down || !m.health) continue;
        if (auto* c = m.health->GetComponent<SquadCaptain>())
            captain = c;
        else if (auto* f = m.health->GetComponent<FormationFollower>())
            followers.push_back(f);
    }
    if (captain != nullptr) captain->SetSquad(followers);
}

ArenaResult RunBotArena(const LevelData& level, float seconds, std::uint64_t seed, double frameDelta) {
    Engine engine(EngineConfig{.dataDir = ".", .seed = seed, .fixedFrameDelta = frameDelta});
    engine.AddKit<Physics>(std::make_unique<Physics>());
    engine.AddKit<Navigation>(std::make_unique<Navigation>());
    engine.AddKit<AiWorld>(std::make_unique<AiWorld>());
    BotArena* arena = BotArena::Create(level);
    if (arena == nullptr) return {};
    const Ref<BotArena> alive(arena);
    // Adding 0.5 rounds to the nearest frame, as the division may land just under a whole number:
    // 10 s at 1/30 must give 300 frames, not 299.
    const auto frames = static_cast<long>(seconds / frameDelta + 0.5);
    for (long i = 0; i < frames && alive; ++i) engine.RunFrame();
    return alive ? alive->result() : ArenaResult{};
}

}  // namespace engine
