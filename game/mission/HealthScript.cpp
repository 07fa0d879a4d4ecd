#include "game/mission/HealthScript.h"

#include "engine/ai/TargetScript.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/story/EpisodeModeHandler.h"

namespace {

/// A blow above this throws the bot over as a ragdoll instead of playing its death animation.
constexpr float kRagdollDamage = 2000;
constexpr int kStoryMode = 0;
/// A fallen soldier lies this long before its body is cleared away.
constexpr float kBodySeconds = 5;

bool InStoryMode() {
    return MMDataPersistenceHolderScript::Instance &&
           MMDataPersistenceHolderScript::Instance->selectedMode == kStoryMode;
}

}  // namespace

void HealthScript::Awake() {
    engine::HealthScript::Awake();
    enemyWrapper = GetComponent<AIWrapperScript>();
    if (myTargetScript) killPerson = myTargetScript->memberID;
}

void HealthScript::Damage(float amount) {
    if (amount > kRagdollDamage) isAnimDie = false;
    engine::HealthScript::Damage(amount);
}

void HealthScript::OnDamaged(float /*amount*/) {
    AIWrapperScript* wrapper = enemyWrapper.get();
    if (wrapper && wrapper->HBCanvas && !wrapper->HBCanvas->activeSelf()) wrapper->EnablingPlayerHBCanvas();
}

void HealthScript::OnDeath(int /*killerID*/) {
    SoundManagerScript* sound = SoundManagerScript::Instance;
    if (sound) sound->TriggerOtherSFX(0);
    AfterDeathCheck();
    engine::Destroy(&gameObject(), kBodySeconds);
    if (!GameManagerScript::Instance) return;
    AIWrapperScript* wrapper = enemyWrapper.get();
    if (wrapper && wrapper->HBCanvas) wrapper->HBCanvas->SetActive(false);
    if (!isOnceKill) {
        if (sound) {
            sound->TriggerAtEnemyKillVO();
            sound->TriggerHumanDeathSFX();
        }
        AccountKill();
    }
    if (wrapper) wrapper->MapMarkerDisabler();
}

void HealthScript::AfterDeathCheck() {
    if (isAnimDie) {
        if (auto* animator = GetComponentInChildren<engine::Animator>())
            animator->SetTrigger("isDie" + std::to_string(engine::Random::Range(0, 2)));
    } else if (auto* animator = GetComponentInChildren<engine::Animator>()) {
        animator->SetEnabled(false);
    }
    AIWrapperScript* wrapper = enemyWrapper.get();
    if (wrapper && EpisodeModeHandler::Instance)
        wrapper->DropEnemyGun();
    else if (wrapper)
        wrapper->ChangeEnemyLayer();
}

void HealthScript::AccountKill() {
    GameManagerScript& gm = *GameManagerScript::Instance;
    AIWrapperScript* wrapper = enemyWrapper.get();
    const EpisodeModeHandler* waves = EpisodeModeHandler::Instance;
    if (waves && waves->enemiesInSelectedLevel == gm.totalKilledEnemies + 1 && wrapper)
        wrapper->EnableSmokeOnLastEnemy();
    const bool companion = wrapper && wrapper->isFCompanion;
    if (InStoryMode() && !companion) CountStoryKill(wrapper);
    if (!companion) {
        ++gm.totalKilledEnemies;
        gm.SetEnemyCounter(false);
        if (wrapper && wrapper->isBoss) {
            wrapper->DestroyBossDrone();
            gm.ShowVictory();
        }
    }
    playerprefz::AddInTotalKill(1);
    isOnceKill = true;
}

void HealthScript::CountStoryKill(AIWrapperScript* wrapper) {
    GameManagerScript& gm = *GameManagerScript::Instance;
    playerprefz::AddToInt(keys::PlayerKills, 1);
    if (!wrapper || !wrapper->isBoss) gm.EnablingWeaponPickUp(transform());
    gm.SetDoubleKillCount();
    if (wrapper) wrapper->CoinExplosionEffect();
}
