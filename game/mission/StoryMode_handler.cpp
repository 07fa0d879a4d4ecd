/*
 * Runs the objective of a typed story mission. Awake settles the mission type and Start switches
 * on the matching objects, plants the bomb or starts the defuse countdown. The two bomb routines
 * are timed by scaled waits and both end in Blow, but only the planted bomb goes on to declare
 * victory. Other parts read the state through SecondsLeft and ObjectiveZone, which both depend on
 * CurrentMode.
 */
#include "game/mission/StoryMode_handler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/mode_CaptureFlag.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/EpisodeMissionRecord.h"
#include "game/story/EpisodeModeHandler.h"
#include "game/weapons/SlomoTimeManagerScript.h"
#include "game/weapons/weaponselector.h"

namespace storyModeAlt {

StoryMode_handler* StoryMode_handler::Instance = nullptr;

namespace {

constexpr float kPlantingSeconds = 3;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

/// The type of the mission being started. A mission picked from the typed campaign brings its
/// type from the menus; one picked from an episode's list plays its environment's campaign record.
StoryModeType MissionTypeOfThisRun() {
    const StoryModeType chosen = StoryMode_handler::ModeFromMainMenu;
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // A type chosen in the menus wins; the campaign record is consulted only for NonStory, and
    // only when a data holder exists.
    if (chosen != StoryModeType::NonStory || !holder) return chosen;
    const Story_Lvldata* record = RecordOfThisRun(*holder);
    return record ? record->type : chosen;
}

/// The failed panel is final: nothing wins a mission once it shows.
bool MissionFailed() {
    const GP_UIManagerScript* ui = GP_UIManagerScript::instance;
    // With no UI, or a screen list too short to hold the panel, the mission counts as not failed;
    // the size check also keeps the index below in range.
    if (!ui || ui->Screens.size() <= GP_UIManagerScript::kMissionFailedScreen) return false;
    const engine::GameObject* failed = ui->Screens[GP_UIManagerScript::kMissionFailedScreen].get();
    return failed && failed->activeSelf();
}

void PlayOn(const engine::Ref<engine::GameObject>& carrier,
            const std::shared_ptr<const engine::AudioClip>& clip, bool loop) {
    auto* source = carrier ? carrier->GetComponent<engine::AudioSource>() : nullptr;
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
}

}  // namespace

void StoryMode_handler::Awake() {
    Instance = this;
    // Settled in Awake so that Start, which switches on it, already sees the final type.
    if (!testMode) CurrentMode = MissionTypeOfThisRun();
    engine::Log::InfoF("Story mission type ", static_cast<int>(CurrentMode));
}

void StoryMode_handler::OnDestroy() {
    // Only the published instance clears the pointer: if A wakes and then B, destroying A leaves B
    // published.
    if (Instance == this) Instance = nullptr;
}

void StoryMode_handler::Start() {
    switch (CurrentMode) {
        case StoryModeType::BombPlant:
            // Planting on site only reveals the charge here; the routine then waits for a
            // PlantBomb call.
            if (plantOnSite)
                SetActive(BombPickup, true);
            else
                PlantBomb();
            break;
        case StoryModeType::BombDiffuse:
            StartCoroutine(DiffuseTimer());
            SetActive(Diffuse, true);
            PlayOn(Diffuse, beep, true);
            break;
        case StoryModeType::RescueMission:
            SetActive(Rescue, true);
            break;
        case StoryModeType::CaptureFlag:
            SetActive(Flag, true);
            break;
        default:
            break;
    }
}

void StoryMode_handler::PlantBomb() {
    // PlantBomb can also arrive as a message, in any mission type and more than once. The flag is
    // needed because planted() stays false during the 3 s of planting and could not stop a second
    // routine.
    if (plantStarted_ || CurrentMode != StoryModeType::BombPlant) return;
    plantStarted_ = true;
    PlayOn(Planing_Anim, plantingbomb, false);
    StartCoroutine(PlantingRoutine());
}

engine::Routine StoryMode_handler::PlantingRoutine() {
    GP_UIManagerScript* ui = GP_UIManagerScript::instance;
    if (ui) ui->ToSetPlayerUI(false);
    SetActive(Planing_Anim, true);
    co_await engine::WaitForSeconds(kPlantingSeconds);
    if (ui) ui->ToSetPlayerUI(true);
    if (wSelector) wSelector->EquipPrimaryWeapon();
    SetActive(Planing_Anim, false);
    // From here planted() is true and SecondsLeft counts down, so the clock leaves out the
    // planting time.
    plantedAt_ = engine::Time::time();
    if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->SpawnEnemy();
    co_await engine::WaitForSeconds(_BlastAfter);
    // The explosion shows even on a failed mission; the check after it holds back only the slow
    // motion and the victory.
    Blow();
    // A planted bomb wins the mission when it blows, whatever is left of the enemy.
    if (MissionFailed()) co_return;
    if (SlomoTimeManagerScript::Instance) SlomoTimeManagerScript::Instance->DoSlowMotion();
    if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->ShowVictoryTag();
}

engine::Routine StoryMode_handler::DiffuseTimer() {
    // The wait runs its full length even if the bomb is defused early, because the zone is asked
    // only once, at the end. With no zone the explosion shows.
    co_await engine::WaitForSeconds(_diffuseBefore);
    // A bomb that was defused in time stays quiet.
    if (const mode_CaptureFlag* zone = ObjectiveZone(); zone && zone->won()) co_return;
    Blow();
}

void StoryMode_handler::Blow() {
    blown_ = true;
    SetActive(BombBlast, true);
}

mode_CaptureFlag* StoryMode_handler::ObjectiveZone() const {
    const engine::Ref<engine::GameObject>* zone = nullptr;
    switch (CurrentMode) {
        case StoryModeType::BombDiffuse:
            zone = &Diffuse;
            break;
        case StoryModeType::RescueMission:
            zone = &Rescue;
            break;
        case StoryModeType::CaptureFlag:
            zone = &Flag;
            break;
        default:
            return nullptr;
    }
    // The reference is tested before it is followed, so an unassigned zone object gives null.
    return *zone ? (*zone)->GetComponentInChildren<mode_CaptureFlag>(true) : nullptr;
}

float StoryMode_handler::SecondsLeft() const {
    // With _BlastAfter at 150 and the plant done at time 12, time 50 gives 150 - (50 - 12) = 112
    // s. Before the plant and after the blast the result is -1, meaning no clock, while 0 still
    // counts as one.
    if (CurrentMode == StoryModeType::BombPlant)
        return planted() && !blown_ ? std::max(0.0f, _BlastAfter - (engine::Time::time() - plantedAt_)) : -1;
    // The zone types keep their own time, which counts only while the zone is running.
    const mode_CaptureFlag* zone = ObjectiveZone();
    return zone && zone->running() ? zone->staytime() : -1;
}

}  // namespace storyModeAlt
