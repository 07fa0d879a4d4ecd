/*
 * Runs a gameplay scene from its set-up to its reward. Awake publishes the instance and prepares
 * the HUD and scenery of the chosen mode, then Start decides by mission type whether the first
 * enemies come now or are left to something else. In story mode SetEnemyCounter is the hub: it
 * compares the kills with the target, lets FinishMission close the mission, and has
 * KeepWavesComing ask EpisodeModeHandler for more enemies. A reward runs in two halves, giveReward
 * showing the panel and GiveMissionCompleteReward storing the item, joined by rewardeditemID. Most
 * scene references and singletons are tested before use, so a scene may lack some of them.
 */
#include "game/mission/GameManagerScript.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchLookZone.h"
#include "game/audio/SoundManagerScript.h"
#include "game/cutscenes/CutsceneManager.h"
#include "game/mission/FloatingCombatText.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/player/playercontroller.h"
#include "game/services/MissionAnalytics.h"
#include "game/services/VaskAdsManager.h"
#include "game/story/EpisodeModeHandler.h"
#include "game/weapons/SlomoTimeManagerScript.h"
#include "game/weapons/weaponselector.h"

GameManagerScript* GameManagerScript::Instance = nullptr;

namespace {

// These two are compared with the holder's selectedMode, so they must keep the values the holder
// uses. A mode that is neither gets no scenery and no counter from Awake.
constexpr int kStoryMode = 0;
constexpr int kTeamDeathmatch = 1;
constexpr glm::vec4 kCounterGreen{0, 1, 0, 1};

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& object : objects) SetActive(object, on);
}

/// Entry `index` of a scene list, or null when the list is shorter.
engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    // A negative index gives null as well, and an empty slot in the list does too, so callers test
    // the result before using it.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// Reads the object's own active flag. An object whose parent is switched off still counts as
// showing; an unset reference doesn't.
bool IsShowing(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->text = std::move(text);
}

/// The mission type: the mission-type handler's, or without one the type chosen in the menus.
StoryModeType MissionType() {
    using storyModeAlt::StoryMode_handler;
    return StoryMode_handler::Instance ? StoryMode_handler::Instance->CurrentMode
                                       : StoryMode_handler::ModeFromMainMenu;
}

// Ownership is stored as the number 1 under the weapon's tag, so the tags in kRewardWeapons double
// as store keys and can't be renamed without losing what players own.
bool Owns(std::string_view weaponTag) {
    return engine::PlayerPrefs::GetInt(weaponTag) == 1;
}

void AddGrenades() {
    playerprefz::AddToInt(keys::haveGrenades, 2);
}

/// A reward weapon, or two grenades when it is already owned.
struct RewardWeapon {
    int itemID;
    const char* tag;
    int weaponID;  ///< becomes the primary weapon when granted
    const char* caption;
};

// With the grenade ids 0, 4 and 7 and the health kit's 2, these ids cover 0 to 7 exactly once. A
// new item needs an id outside that set and a higher cap in giveReward.
constexpr std::array<RewardWeapon, 4> kRewardWeapons{{
    {1, "CARBINO", 9, "Get CARBINO Rifle"},
    {3, "ITHACA", 2, "Get ITHACA Shortgun."},
    {5, "PDR", 7, "Get PDR Rifle."},
    {6, "AM-RIFLE", 17, "Get AM-Rifle."},
}};
constexpr const char* kGrenadesCaption = "Get 2 Grenades.";
constexpr int kHealthKitItem = 2;

const RewardWeapon* RewardWeaponOf(int itemID) {
    for (const RewardWeapon& weapon : kRewardWeapons)
        if (weapon.itemID == itemID) return &weapon;
    return nullptr;
}

bool IsGrenadeItem(int itemID) {
    return itemID == 0 || itemID == 4 || itemID == 7;
}

}  // namespace

void GameManagerScript::Awake() {
    if (VaskAdsManager* ads = VaskAdsManager::instance) {
        ads->HideRectBanner();
        ads->hideBanner();  // the menu's banner never lies over the fight
    }
    // From here other components reach the manager through Instance. A later manager that wakes
    // takes the place over, which is why OnDestroy checks who holds it.
    Instance = this;
    // The callback captures this manager, so it must not outlive it; OnDestroy takes it away
    // again.
    SoundManagerScript::IsHeadshotBannerShowing = [this] { return IsShowing(headshot); };
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerMusic(1);
    mmStatsHolder = MMDataPersistenceHolderScript::Instance;
    const MMDataPersistenceHolderScript* holder = mmStatsHolder.get();
    // Without the holder no mode is known. Scenery, labels and target stay as they are, and
    // SetEnemyCounter returns early later for the same reason.
    if (!holder) return;
    if (holder->selectedMode == kStoryMode) {
        // The reward panel freezes time at 0 and a pause sets it near 0, so a story mission starts
        // by putting the scale back to 1.
        engine::Time::SetTimeScale(1);
        if (engine::GameObject* root = Entry(missionPlacementHolder, holder->selectedEpisode))
            root->SetActive(true);
        SetAllActive(episodeModeUIData, true);
        // Ids count from 0 and the label from 1: episode 0, mission 4 reads "1-5".
        SetLabel(missionCounter, std::to_string(holder->selectedEpisode + 1) + "-" +
                                     std::to_string(holder->selectedMission + 1));
        // The target is copied once, here. EpisodeModeHandler must already have its instance and
        // its count by now, or totalInLevelEnemy keeps the value it had.
        if (EpisodeModeHandler::Instance)
            totalInLevelEnemy = EpisodeModeHandler::Instance->enemiesInSelectedLevel;
        // The target shows from the start, also where the first kill is a while off (a bomb plant).
        SetLabel(enemiesCounter, "0/" + std::to_string(totalInLevelEnemy));
    } else if (holder->selectedMode == kTeamDeathmatch) {
        SetActive(TDMManager, true);
        if (engine::GameObject* arena = Entry(TDMEnvDataHolde, holder->selectedEpisode))
            arena->SetActive(true);
    }
}

void GameManagerScript::Start() {
    const StoryModeType type = MissionType();
    // These three types start their enemies from here even when the scene has cutscenes. A bomb
    // plant mission matches neither branch, so this method starts none for it.
    if (type == StoryModeType::ClearArea || type == StoryModeType::OtherMode ||
        type == StoryModeType::NonStory) {
        StartCoroutine(StartRoutine());
        engine::Log::Info("Other And Clear Area Mode detected");
    } else if (type != StoryModeType::BombPlant && !CutscenesPlay()) {
        // The defuse, rescue and capture missions start their enemies as their cutscene ends; a
        // scene without cutscenes starts them as a clear-area mission does.
        StartCoroutine(StartRoutine());
    }
    ApplyStoredAudioSwitches();
    MissionAnalytics::Report(VaskAnalyticsEvent::LevelPlay, "Playing");
}

// A cutscene manager that is present but disabled counts as no cutscenes, so Start then spawns the
// enemies itself.
bool GameManagerScript::CutscenesPlay() {
    const CutsceneManager* cutscenes = CutsceneManager::Instance;
    return cutscenes && cutscenes->isActiveAndEnabled();
}

// Only ever switches off: a stored 0 clears the flag, and any other value leaves the sound
// manager's flag untouched.
void GameManagerScript::ApplyStoredAudioSwitches() {
    SoundManagerScript* sound = SoundManagerScript::Instance;
    if (!sound) return;
    if (engine::PlayerPrefs::GetInt(keys::isMusic) == 0) sound->isMusic = false;
    if (engine::PlayerPrefs::GetInt(keys::isSound) == 0) sound->isSound = false;
}

void GameManagerScript::OnDestroy() {
    // If another manager has taken over, both the instance and the banner callback belong to it
    // and must be left alone.
    if (Instance != this) return;
    Instance = nullptr;
    SoundManagerScript::IsHeadshotBannerShowing = nullptr;
}

engine::Routine GameManagerScript::StartRoutine() {
    co_await engine::WaitForSeconds(3);
    if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->SpawnEnemy();
    SetEnemyCounter(false);
}

void GameManagerScript::SetEnemyCounter(bool /*_afterCutscene*/) {
    // Outside story mode nothing below runs: no label, no cash, no finish and no new wave.
    if (!mmStatsHolder || mmStatsHolder->selectedMode != kStoryMode) return;
    SetLabel(enemiesCounter, std::to_string(totalKilledEnemies) + "/" + std::to_string(totalInLevelEnemy));
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->AddInGameCashCounter();
    // The test is for equality, so totalKilledEnemies must be raised before this call. With a
    // target of 10, the call made at 10 kills finishes the mission.
    if (totalKilledEnemies == totalInLevelEnemy) FinishMission();
    KeepWavesComing();
}

void GameManagerScript::FinishMission() {
    EpisodeModeHandler* waves = EpisodeModeHandler::Instance;
    // The last kill means something different for each type. Defusing a bomb isn't won by kills,
    // so nothing happens; capturing reveals the flag; rescue and clear-area missions go straight
    // to the victory tag; the others add the green counter and slow motion first.
    switch (MissionType()) {
        case StoryModeType::BombDiffuse:
            return;
        case StoryModeType::CaptureFlag:
            if (const auto* story = storyModeAlt::StoryMode_handler::Instance) SetActive(story->Flag, true);
            return;
        case StoryModeType::BombPlant:
        case StoryModeType::OtherMode:
        case StoryModeType::NonStory:
            TurnCounterGreen();
            AskForSlowMotion();
            break;
        case StoryModeType::RescueMission:
        case StoryModeType::ClearArea:
            break;
    }
    if (waves) waves->ShowVictoryTag();
}

void GameManagerScript::KeepWavesComing() {
    EpisodeModeHandler* waves = EpisodeModeHandler::Instance;
    if (!waves) return;
    // Written before the spawn below so that the handler has the current kill count when
    // SpawnEnemy runs.
    waves->killedEnemies = totalKilledEnemies;
    // Each call takes one enemy off the living, and the next wave comes when the count lands
    // exactly on 0. From 3 alive, the calls leave 2, 1 and 0, and the third one spawns.
    if (--waves->aliveEnemies == 0) waves->SpawnEnemy();
}

void GameManagerScript::AskForSlowMotion() {
    if (SlomoTimeManagerScript::Instance) SlomoTimeManagerScript::Instance->DoSlowMotion();
}

void GameManagerScript::TurnCounterGreen() {
    if (enemiesCounter) enemiesCounter->color = kCounterGreen;
}

void GameManagerScript::TriggerHeadshot() {
    // While the banner is up, further headshots neither restart it nor add to totalHeadshot. The
    // banner object has to be switched off before the next one counts.
    if (IsShowing(headshot)) return;
    if (mmStatsHolder && mmStatsHolder->selectedMode == kTeamDeathmatch) return;
    ++totalHeadshot;
    SetActive(headshot, true);
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerHeadshot();
}

void GameManagerScript::TriggerFloatingDamage(engine::GameObject& gamObj, int id) {
    // The number is drawn at random for show and isn't the damage dealt. The upper bound is
    // exclusive, as the indexing in GetRandomEnemy relies on, so it lies between 13 and 20.
    const int amount = engine::Random::Range(13, 21);
    // 1 is a head hit and 0 a body hit, which picks the text style; other ids show nothing.
    if (id != 0 && id != 1) return;
    auto* layer =
        parentPopupTransform ? parentPopupTransform->GetComponent<engine::RectTransform>() : nullptr;
    if (!layer) return;
    FloatingCombatText::Show(*layer, gamObj, std::to_string(amount),
                             id == 1 ? FloatingCombatText::kHeadStyle : FloatingCombatText::kBodyStyle);
}

void GameManagerScript::SetDoubleKillCount() {
    // The streak is the count before this kill, so calls run 0, 1, 2, 3. The fourth shows nothing
    // and resets the count, making the fifth a first kill again. No time limit is applied here.
    const int streak = killCount_++;
    switch (streak) {
        case 0:
            SetLabel(doubleKillTM, "Nice Shot");
            // A first kill sets the streak label's text but doesn't show it. With neither banner
            // up, the normal one comes one time in three, and the critical one in a third of the
            // remaining cases, about two in nine overall.
            if (engine::Random::Range(0, 3) == 1) SetActive(normalKillTM, true);
            if (!IsShowing(normalKillTM) && engine::Random::Range(0, 3) == 1) SetActive(criticalKill, true);
            return;
        case 1:
            SetLabel(doubleKillTM, "Two Enemies Down");
            break;
        case 2:
            SetLabel(doubleKillTM, "Tripple Kill");
            break;
        default:
            killCount_ = 0;
            return;
    }
    if (doubleKillTM) doubleKillTM->gameObject().SetActive(true);
}

void GameManagerScript::EnablingWeaponPickUp(engine::Transform& pos) {
    // One pick-up at a time: while it is showing, it stays where it is and the new position is
    // ignored.
    if (IsShowing(weaponPickUp)) return;
    if (weaponPickHolder) weaponPickHolder->transform().SetPosition(pos.position());
    SetActive(weaponPickUp, true);
}

// Closes a mission without looking at its type or the kill count, so the caller must already know
// it is won.
void GameManagerScript::ShowVictory() {
    AskForSlowMotion();
    TurnCounterGreen();
    if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->ShowVictoryTag();
}

const engine::Prefab& GameManagerScript::GetEnemyWithID(int enemiyID) {
    // Counts every enemy handed out, including those from GetRandomEnemy, which ends here. An id
    // outside the list throws from at() after the count has gone up.
    ++spawnedEnemies;
    return Enemies.at(static_cast<std::size_t>(enemiyID));
}

const engine::Prefab& GameManagerScript::GetRandomEnemy() {
    std::vector<int> drawn;
    // Collects the ids allowed in the draw. With four enemies and id 1 excluded, drawn holds 0, 2,
    // 3, and a draw of 1 gives enemy 2, so the drawn number is a position and not the id.
    for (int id = 0; id < static_cast<int>(Enemies.size()); ++id)
        if (std::find(notInRandomDraw.begin(), notInRandomDraw.end(), id) == notInRandomDraw.end())
            drawn.push_back(id);
    // When every id is excluded, the exclusions are dropped and the draw is made from the whole
    // list.
    if (drawn.empty()) return GetEnemyWithID(engine::Random::Range(0, static_cast<int>(Enemies.size())));
    return GetEnemyWithID(
        drawn[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(drawn.size())))]);
}

void GameManagerScript::ResetPlayerFPSPosition(engine::Transform& playerPos) {
    // The player is off during the move and comes back only after its parts are on; the weapon is
    // equipped last, once the player is active again.
    SetActive(player, false);
    if (player) ResetPlayerModelPosition(player->transform(), playerPos);
    SetAllActive(FPSPlayerData, true);
    SetActive(player, true);
    if (auto* weapons = PlayerPart<weaponselector>()) weapons->EquipPrimaryWeapon();
}

void GameManagerScript::ResetPlayerModelPosition(engine::Transform& _object, engine::Transform& toSetPos) {
    // The character controller would undo a move of its object: switch it off around the move.
    auto* controller = _object.gameObject().GetComponentInChildren<engine::CharacterController>(true);
    engine::GameObject* carrier = controller ? &controller->gameObject() : nullptr;
    // A carrier that was already off stays off. That happens when the controller sits on the
    // player itself and ResetPlayerFPSPosition has just switched it off; that method then turns it
    // back on.
    const bool wasActive = carrier && carrier->activeSelf();
    if (wasActive) carrier->SetActive(false);
    _object.SetPositionAndRotation(toSetPos.position(), toSetPos.rotation());
    if (wasActive) carrier->SetActive(true);
}

void GameManagerScript::ToSetFpsController(bool toSet) {
    SetAllActive(FPSPlayerData, toSet);
}

void GameManagerScript::SwitchToFPSController() {
    ToSetFpsController(true);
}

void GameManagerScript::ToSetTouchSensitivity(float amount) {
    if (playerRotator) playerRotator->sensitivity = amount;
}

void GameManagerScript::DoPlayerExplosionShake() {
    if (!playerHead) return;
    if (auto* animator = playerHead->GetComponent<engine::Animator>()) animator->SetTrigger("ExplosionShake");
}

void GameManagerScript::DoPlayerDie() {
    // Only pushes the hit points below zero; whatever death brings is left to playercontroller.
    if (auto* controller = PlayerPart<playercontroller>()) controller->hitpoints = -1;
}

void GameManagerScript::EnablingEnemies() {
    // The method is found by its name as text, so renaming EnemyEnableWithDelay means changing
    // this string too.
    Invoke("EnemyEnableWithDelay", 0.5f);
}

void GameManagerScript::EnemyEnableWithDelay() {
    engine::GameObject* container = engine::GameObject::FindWithTag("EnemyContainer");
    // Switches on the first child alone; further children of the container keep their state.
    if (container && container->transform().childCount() > 0)
        container->transform().GetChild(0)->gameObject().SetActive(true);
}

bool GameManagerScript::giveReward() {
    // Without a holder the first mission is assumed. The episode isn't looked at, so the reward
    // depends on the mission number alone.
    const int mission = mmStatsHolder ? mmStatsHolder->selectedMission : 0;
    const int items = std::min(static_cast<int>(rewardLevelIDs.size()), 8);
    for (int i = 0; i < items; ++i) {
        // The position in the list is the item id and the value is the mission that earns it. With
        // 2, 5, 7 in the list, mission 5 earns item 1, the CARBINO. If a mission is listed twice,
        // the first entry wins.
        if (rewardLevelIDs[static_cast<std::size_t>(i)] != mission) continue;
        rewardeditemID = i;
        StartCoroutine(TriggerrewardItemScreen(i));
        // True tells the caller that the reward panel is on its way, about a second later.
        return true;
    }
    return false;
}

engine::Routine GameManagerScript::TriggerrewardItemScreen(int _rewardedItemID) {
    // Real time, so slow motion at the end of a mission doesn't stretch the second before the
    // panel.
    co_await engine::WaitForSecondsRealtime(1);
    engine::Time::SetTimeScale(0);
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->isGamePause = true;
    if (IsGrenadeItem(_rewardedItemID)) {
        ShowReward(_rewardedItemID, kGrenadesCaption);
    } else if (_rewardedItemID == kHealthKitItem) {
        ShowReward(_rewardedItemID, "Get 1 First-Aid Kit.");
    } else if (const RewardWeapon* weapon = RewardWeaponOf(_rewardedItemID)) {
        // An owned weapon is shown as grenades, with picture 0, but rewardeditemID still names the
        // weapon. Nothing is stored yet; GiveMissionCompleteReward makes the same ownership test,
        // and the two must stay in step.
        if (Owns(weapon->tag))
            ShowReward(0, kGrenadesCaption);
        else
            ShowReward(weapon->itemID, weapon->caption);
    }
    SetActive(rewardPanel, true);
}

void GameManagerScript::ShowReward(int shownID, const char* caption) {
    // Only switches a picture on and never hides another, so one reward per scene is assumed. An
    // id past the end of the list still sets the caption.
    if (engine::GameObject* picture = Entry(rewardedItemObj, shownID)) picture->SetActive(true);
    SetLabel(rewardItemText, caption);
}

void GameManagerScript::GiveMissionCompleteReward() {
    if (IsGrenadeItem(rewardeditemID)) {
        AddGrenades();
    } else if (rewardeditemID == kHealthKitItem) {
        playerprefz::AddToInt(keys::haveHealthKit, 1);
    } else if (const RewardWeapon* weapon = RewardWeaponOf(rewardeditemID)) {
        if (Owns(weapon->tag)) {
            AddGrenades();
        } else {
            // Owning and equipping are stored together: the PDR, for example, sets its tag to 1
            // and makes weapon 7 the primary one.
            engine::PlayerPrefs::SetInt(weapon->tag, 1);
            engine::PlayerPrefs::SetInt(keys::PrimaryWeaponID, weapon->weaponID);
        }
    }
    // The time scale stays at 0 and isGamePause stays set when the panel closes, so play doesn't
    // resume behind the victory tag.
    SetActive(rewardPanel, false);
    // The victory tag takes the frozen game on to the mission complete screen.
    if (GP_UIManagerScript::instance) SetActive(GP_UIManagerScript::instance->soloVictoryTag, true);
    if (SoundManagerScript::Instance) SoundManagerScript::Instance->TriggerBtnSFX(4);
}
