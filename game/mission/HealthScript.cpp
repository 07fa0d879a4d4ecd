/*
 * Turns a bot's hits and death into effects, counters and mission progress. Damage settles how the
 * body will fall before the base class applies the blow, and OnDeath plays the effects, lets
 * AfterDeathCheck handle body and gun, then has AccountKill count the death once. AccountKill
 * passes it on to the match or the story mission and to the GameManagerScript counters, which can
 * end the mission.
 */
#include "game/mission/HealthScript.h"

#include "engine/ai/TargetScript.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/cutscenes/distortion_effect.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/KillGuiHandler.h"
#include "game/mission/PlayerCompanionHandlerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/story/EpisodeModeHandler.h"
#include "game/tdm/DTMManagerScript.h"

namespace {

/// A blow above this throws the bot over as a ragdoll instead of playing its death animation.
constexpr float kRagdollDamage = 2000;
constexpr int kStoryMode = 0;
constexpr int kTeamDeathmatch = 1;
constexpr float kChestHeight = 1.2f;  // where the death shimmer hangs over a fallen bot
/// A fallen soldier lies this long before its body is cleared away.
constexpr float kBodySeconds = 5;

// Without a data holder no mode matches, so neither the story nor the deathmatch branch runs.
bool InMode(int mode) {
    return MMDataPersistenceHolderScript::Instance &&
           MMDataPersistenceHolderScript::Instance->selectedMode == mode;
}

}  // namespace

void HealthScript::Awake() {
    engine::HealthScript::Awake();
    enemyWrapper = GetComponent<AIWrapperScript>();
    // Kept as the victim's index into its team list, which ShowKillSlide uses to find the name.
    if (myTargetScript) killPerson = myTargetScript->memberID;
}

void HealthScript::Damage(float amount) {
    // Cleared before the base class takes the blow, so AfterDeathCheck already sees it if this
    // blow kills. A blow of 2500 clears it; one of exactly 2000 does not.
    if (amount > kRagdollDamage) isAnimDie = false;
    engine::HealthScript::Damage(amount);
}

void HealthScript::OnDamaged(float /*amount*/) {
    AIWrapperScript* wrapper = enemyWrapper.get();
    if (wrapper && wrapper->HBCanvas && !wrapper->HBCanvas->activeSelf()) wrapper->EnablingPlayerHBCanvas();
}

void HealthScript::OnDeath(int /*killerID*/) {
    distortion_effect::PlayAt(transform().position() + glm::vec3(0, kChestHeight, 0));
    SoundManagerScript* sound = SoundManagerScript::Instance;
    if (sound) sound->TriggerOtherSFX(0);
    AfterDeathCheck();
    // The destruction is delayed, so the object is still there for the accounting below.
    engine::Destroy(&gameObject(), kBodySeconds);
    // AccountKill and CountStoryKill dereference the manager unchecked and rely on this return.
    if (!GameManagerScript::Instance) return;
    AIWrapperScript* wrapper = enemyWrapper.get();
    if (wrapper && wrapper->HBCanvas) wrapper->HBCanvas->SetActive(false);
    // AccountKill sets the flag at its end, so a repeated death call is not counted twice.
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
        // A running animator would keep posing the bones and hold the ragdoll up.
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
    // This kill is not yet in totalKilledEnemies, hence the + 1: with 10 enemies in the level and
    // 9 counted, the tenth gets the smoke.
    if (waves && waves->enemiesInSelectedLevel == gm.totalKilledEnemies + 1 && wrapper)
        wrapper->EnableSmokeOnLastEnemy();
    else if (DTMManagerScript::Instance)
        CountMatchKill(*DTMManagerScript::Instance);
    const bool companion = wrapper && wrapper->isFCompanion;
    if (InMode(kStoryMode) && !companion) CountStoryKill(wrapper);
    if (!companion && !GetComponent<PlayerCompanionHandlerScript>()) {
        // Raised before SetEnemyCounter, which compares the total with the target and must see
        // this kill. Companions are left out, so losing one brings the mission no closer to its
        // end.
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

/// The killer's side and member get the kill; the player's own kills pop the kill points and count
/// in the store.
void HealthScript::CountMatchKill(DTMManagerScript& match) {
    // Neither side's bullets hurt their own, so the killer is on the other side.
    const engine::TargetScript* self = myTargetScript.get();
    // A victim without a target script is treated as side B, so its kill goes to side A.
    killByTeamID = self && self->teamID == engine::kTeamA ? engine::kTeamB : engine::kTeamA;
    if (killByTeamID == engine::kTeamA)
        match.IncreamntInTeamAKillsCounter(hitBy);
    else
        match.IncreamntInTeamBKillsCounter(hitBy);
    // The per-member counters above run wherever a match manager exists; the feed, side totals and
    // stored kills below belong to team deathmatch alone.
    if (!InMode(kTeamDeathmatch)) return;
    ShowKillSlide(match);
    if (killByTeamID == engine::kTeamB) return match.DoIncrementInTeamBKills();
    match.DoIncrementInTeamAKills();
    // Member ids are indexes within one team, so the same number can occur on both sides. The
    // return for side B above must therefore come before this comparison.
    if (hitBy != match.playerID()) return;
    PopKillPoints();
    playerprefz::AddToInt(keys::PlayerKills, 1);
}

/// The feed's row: the killer's name from the killer's side, the victim's from the other side.
void HealthScript::ShowKillSlide(const DTMManagerScript& match) const {
    KillGuiHandler* feed = match.killFeed.get();
    if (!feed) return;
    const bool byTeamA = killByTeamID == engine::kTeamA;
    const auto nameIn = [](const std::vector<PlayerInfo>& team, int id) {
        // An id outside the list, such as -1, gives an empty name instead of reading past the end.
        return id >= 0 && id < static_cast<int>(team.size()) ? team[static_cast<std::size_t>(id)].playerName
                                                             : std::string();
    };
    // With killByTeamID at side A, hitBy 2 and killPerson 0, the row takes teamAplayersData[2] as
    // killer and teamBplayersData[0] as victim.
    feed->ShowKIllSlide(nameIn(byTeamA ? match.teamAplayersData : match.teamBplayersData, hitBy),
                        nameIn(byTeamA ? match.teamBplayersData : match.teamAplayersData, killPerson), hitBy);
}

void HealthScript::PopKillPoints() {
    engine::GameObject* holder = engine::GameObject::FindWithTag("PointAdderHolder");
    if (!holder || holder->transform().childCount() == 0) return;
    engine::GameObject& popup = holder->transform().GetChild(0)->gameObject();
    // A popup still showing from an earlier kill gets a message instead, as switching it on again
    // would change nothing.
    if (!popup.activeSelf())
        popup.SetActive(true);
    else
        popup.SendMessage("InCreaseDamagepoint");
}

// Unlike CountMatchKill, this adds to the stored kills without looking at hitBy.
void HealthScript::CountStoryKill(AIWrapperScript* wrapper) {
    GameManagerScript& gm = *GameManagerScript::Instance;
    playerprefz::AddToInt(keys::PlayerKills, 1);
    // A boss leaves no weapon pickup; a bot without a wrapper counts as an ordinary enemy and
    // does.
    if (!wrapper || !wrapper->isBoss) gm.EnablingWeaponPickUp(transform());
    gm.SetDoubleKillCount();
    if (wrapper) wrapper->CoinExplosionEffect();
}
