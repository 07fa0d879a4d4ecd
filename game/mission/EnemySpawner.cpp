#include "game/mission/EnemySpawner.h"

#include "engine/ai/AIBaseScript.h"
#include "engine/core/Engine.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/HealthScript.h"

namespace {

constexpr float kLongestWait = 50;
constexpr float kWaitInstead = 3;
constexpr float kLeastHealth = 200;

enum EnemyID { kPistol = 0, kShotgun = 1, kAssault = 2, kBoss = 3, kRifle = 4 };

}  // namespace

void EnemySpawner::Awake() {
    GM = GameManagerScript::Instance;
}

void EnemySpawner::OnEnable() {
    if (!isKillBaseEnabler) StartCoroutine(SpawnRoutine());
}

void EnemySpawner::Update() {
    if (!isKillBaseEnabler || isOnce || !GM || GM->totalKilledEnemies < spawnAfterNoOfKills) return;
    isOnce = true;
    StartCoroutine(SpawnRoutine());
}

std::optional<int> EnemySpawner::ChosenKind() const {
    const std::pair<bool, int> kinds[] = {{isAssault, kAssault},
                                          {isPistol, kPistol},
                                          {isShotgun, kShotgun},
                                          {isBoss, kBoss},
                                          {isRifle, kRifle}};
    for (const auto& [flag, id] : kinds)
        if (flag) return id;
    return std::nullopt;
}

std::optional<engine::IdleBehaviour> EnemySpawner::IdleOfTemplate() const {
    if (isPatrol) return engine::IdleBehaviour::Patrol;
    if (isSearch) return engine::IdleBehaviour::Search;
    if (isWander) return engine::IdleBehaviour::Wander;
    return std::nullopt;
}

engine::Routine EnemySpawner::SpawnRoutine() {
    if (spawnTime > kLongestWait) spawnTime = kWaitInstead;
    co_await engine::WaitForSeconds(spawnTime);
    if (!GM) co_return;
    std::optional<engine::IdleBehaviour> idle;
    if (isRandom) {
        chosen_ = GM->GetEnemyWithID(engine::Random::Range(0, 2));
    } else {
        if (const std::optional<int> kind = ChosenKind()) chosen_ = GM->GetEnemyWithID(*kind);
        idle = IdleOfTemplate();
    }
    engine::GameObject* bot = engine::Instantiate(chosen_, transform().position(), transform().rotation());
    if (health < kLeastHealth) health = static_cast<float>(engine::Random::Range(250, 400));
    if (bot) Equip(*bot, idle);
    gameObject().SetActive(false);
}

void EnemySpawner::Equip(engine::GameObject& bot, std::optional<engine::IdleBehaviour> idle) const {
    if (auto* record = bot.GetComponent<HealthScript>()) record->health = health;
    if (auto* brain = bot.GetComponent<engine::AIBaseScript>(); brain && idle) brain->idleBehaviour = *idle;
}
