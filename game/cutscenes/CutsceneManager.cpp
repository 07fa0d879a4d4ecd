/*
 * Chooses a cutscene by the mission's type at Start and runs it along one path. Play shows the
 * canvas and the scene's object, then starts two routines: one types the caption, the other,
 * StopAfter, waits out the play time and calls End. End hides the cutscene again and either opens
 * the mission-failed screen or turns the enemy counter on and has the enemies spawned.
 * SkipCutscene reaches the same End through a further StopAfter with no wait.
 */
#include "game/cutscenes/CutsceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/EpisodeMissionRecord.h"
#include "game/story/EpisodeModeHandler.h"

CutsceneManager* CutsceneManager::Instance = nullptr;

namespace {

constexpr float kLetterSeconds = 0.1f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

// Asks three sources in order: a live story handler decides even when its mode is NonStory, then
// the mode chosen in the main menu, then the campaign record of this run. With none of them the
// answer is NonStory, which plays no cutscene.
StoryModeType CutsceneManager::MissionType() {
    using storyModeAlt::StoryMode_handler;
    if (StoryMode_handler::Instance) return StoryMode_handler::Instance->CurrentMode;
    if (StoryMode_handler::ModeFromMainMenu != StoryModeType::NonStory)
        return StoryMode_handler::ModeFromMainMenu;
    // A story mission started straight into its episode scene takes the type of its campaign record.
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    const storyModeAlt::Story_Lvldata* record = holder ? RecordOfThisRun(*holder) : nullptr;
    return record ? record->type : StoryModeType::NonStory;
}

void CutsceneManager::Awake() {
    Instance = this;
}

void CutsceneManager::OnDestroy() {
    // When a later manager has already taken over as Instance, destroying this one must not clear
    // that pointer.
    if (Instance == this) Instance = nullptr;
}

void CutsceneManager::Start() {
    switch (MissionType()) {
        case StoryModeType::BombDiffuse:
            return BombCutsceneplay();
        case StoryModeType::CaptureFlag:
            return FlagCutsceneplay();
        case StoryModeType::RescueMission:
            return RescueCutsceneplay();
        default:
            return;  // the other types fight from the start; the mission controller sends their waves
    }
}

void CutsceneManager::BombCutsceneplay() {
    Play(BombDiffuseScene, Ending::ReleaseEnemies);
}

void CutsceneManager::FlagCutsceneplay() {
    Play(CaptureFlagScene, Ending::ReleaseEnemies);
}

void CutsceneManager::RescueCutsceneplay() {
    Play(RescueScene, Ending::ReleaseEnemies);
}

void CutsceneManager::BlastCutsceneplay() {
    Play(BombBlastScene, Ending::MissionFailed);
}

void CutsceneManager::Play(CutsceneData& scene, Ending ending) {
    OnCutsceneCanvas(true);
    SetActive(skipButton, ending == Ending::ReleaseEnemies);
    // A caption still being typed is stopped first, or two routines would append their letters to
    // the same text.
    if (typing_) StopCoroutine(typing_);
    typing_ = StartCoroutine(ShowTextbyTyping(scene.TextOnScreen));
    SetActive(scene.Cutscene, true);
    // The play time is copied into the routine here, so changing Play_Time afterwards does not
    // shorten a wait already started.
    StartCoroutine(StopAfter(&scene, scene.Play_Time, ending));
}

engine::Routine CutsceneManager::StopAfter(CutsceneData* scene, float seconds, Ending ending) {
    co_await engine::WaitForSeconds(seconds);
    End(*scene, ending);
}

void CutsceneManager::End(CutsceneData& scene, Ending ending) {
    OnCutsceneCanvas(false);
    SetActive(scene.Cutscene, false);
    if (ending == Ending::MissionFailed) {
        if (GP_UIManagerScript::instance)
            GP_UIManagerScript::instance->TriggerScreen(GP_UIManagerScript::kMissionFailedScreen, 0);
        // Leaves before the lines below, so a failed mission never releases enemies.
        return;
    }
    if (GameManagerScript::Instance) GameManagerScript::Instance->SetEnemyCounter(true);
    if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->SpawnEnemy();
}

// The blast scene is not among these, since it follows from a failed defuse and not from a mission
// type.
CutsceneData* CutsceneManager::StoryCutscene() {
    switch (MissionType()) {
        case StoryModeType::BombDiffuse:
            return &BombDiffuseScene;
        case StoryModeType::CaptureFlag:
            return &CaptureFlagScene;
        case StoryModeType::RescueMission:
            return &RescueScene;
        default:
            return nullptr;
    }
}

void CutsceneManager::SkipCutscene() {
    engine::Log::Info("Cutscene skipped");
    for (CutsceneData* scene : {&CaptureFlagScene, &BombDiffuseScene, &RescueScene, &BombBlastScene})
        scene->Play_Time = 0;
    // The routine started with the cutscene runs on: at the full play time it ends it once more.
    if (CutsceneData* scene = StoryCutscene()) StartCoroutine(StopAfter(scene, 0, Ending::ReleaseEnemies));
}

void CutsceneManager::OnCutsceneCanvas(bool control) {
    SetActive(CutsceneCanvas, control);
    for (const auto& group : hudGroups)
        if (engine::CanvasGroup* g = group.get()) g->alpha = control ? 0.0f : 1.0f;
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->ToSetPlayerUI(!control);
}

// The canvas's own state serves as the flag, so Play and End change the answer through
// OnCutsceneCanvas alone.
bool CutsceneManager::isPlaying() const {
    return CutsceneCanvas && CutsceneCanvas->activeSelf();
}

// Takes the text by value because the routine outlives the call that starts it; its own copy stays
// valid and unchanged across every wait.
engine::Routine CutsceneManager::ShowTextbyTyping(std::string text) {
    if (CutsceneText) CutsceneText->text.clear();
    captionTyped_ = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t from = at;
        // Moves `at` past one whole UTF-8 letter, and the bytes from `from` to `at` are added
        // together. An "é" of two bytes takes `at` from 0 to 2 and never shows half drawn.
        if (!engine::NextCodePoint(text, at)) break;  // a broken letter ends the caption
        if (CutsceneText) CutsceneText->text.append(text, from, at - from);
        co_await engine::NextFrame();
        // This wait comes on top of the frame above, so a caption of 30 letters needs at least 3
        // seconds; a shorter Play_Time ends the cutscene before the caption is complete.
        co_await engine::WaitForSeconds(kLetterSeconds);
    }
    // Also reached when a broken letter cut the caption short. A routine stopped by Play never
    // gets here, so the flag stays false for it.
    captionTyped_ = true;
}
