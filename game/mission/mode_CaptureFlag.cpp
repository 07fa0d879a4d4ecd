/*
 * Runs a timed zone as a small state machine driven by Update and the trigger events. Entering
 * starts a hold that Update counts down beside the objective's own clock; leaving resets the hold
 * but not the clock. Whichever reaches its end first sets `fail_Compelet`, which stops both
 * countdowns and blocks further entries and exits. The mission type, looked up afresh at each
 * step, selects the task bar, the sounds and the ending.
 */
#include "game/mission/mode_CaptureFlag.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/menu/UI_fillbar.h"
#include "game/mission/BlastCutscene.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/HostageScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/EpisodeModeHandler.h"

namespace storyModeAlt {
namespace {

// The task bars of the HUD's task list.
constexpr int kDefuseTask = 0, kRescueTask = 1, kCaptureTask = 2, kBombTimerTask = 3;
/// The zone gives up this close to the end of its clock, before the bomb itself would go.
constexpr float kLastSeconds = 2;

// Does nothing without a fill bar, so the zone still works in a scene that has no task list.
void ShowTask(int task, bool on) {
    if (UI_fillbar::instance) UI_fillbar::instance->SetUI(task, 0, on);
}

void HideTask(int task) {
    if (UI_fillbar::instance) UI_fillbar::instance->HideTask(task);
}

// Replaces whatever clip the source held, so two sounds that must overlap need two sources. A
// missing source or clip is skipped and leaves the source as it was.
void PlayOnce(const engine::Ref<engine::AudioSource>& source, const mode_CaptureFlag::Clip& clip) {
    if (!source || !clip) return;
    source->SetClip(clip);
    source->SetLoop(false);
    source->Play();
}

// Rounds up, so 61.2 seconds reads "01:02" and the display reaches "00:00" only when no time is
// left; negative input also gives "00:00".
std::string MinutesAndSeconds(float seconds) {
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void ShowVictoryTag() {
    if (EpisodeModeHandler::Instance) EpisodeModeHandler::Instance->ShowVictoryTag();
}

}  // namespace

// Without a handler the type is NonStory, which falls to the default case of each switch here: the
// zone can still end, but with no sound, bar or screen.
StoryModeType mode_CaptureFlag::Mode() const {
    return StoryMode_handler::Instance ? StoryMode_handler::Instance->CurrentMode : StoryModeType::NonStory;
}

// The source sits on its own child object, so GetComponent on the zone doesn't pick it up and it
// can play alongside the zone's other sources.
engine::AudioSource& mode_CaptureFlag::MakeSource(const char* name) {
    engine::GameObject& child = engine::GameObject::Create(name, &transform());
    return child.AddComponent<engine::AudioSource>();
}

// Copies the authored limits into the running counters, so they must be set before this runs.
// Until `started_` is set, Update does nothing and entries are ignored.
void mode_CaptureFlag::Start() {
    staytime_ = FlagStayTime;
    capturetime_ = CaptureTime;
    onecall = &MakeSource("onecall");
    wirecutsound = &MakeSource("wirecut diffuse sound");
    auto* own = GetComponent<engine::AudioSource>();
    toastsound = own ? own : &gameObject().AddComponent<engine::AudioSource>();
    started_ = true;
    if (Mode() == StoryModeType::BombDiffuse) ShowTask(kBombTimerTask, true);
}

void mode_CaptureFlag::Update() {
    if (!started_ || fail_Compelet) return;
    const float dt = engine::Time::deltaTime();
    // A player destroyed or deactivated inside the zone counts as having left, without waiting for
    // an exit event; otherwise the hold would go on with nobody there.
    if (inside_ && (!player_ || !player_->activeInHierarchy())) PlayerLeft();
    if (staytime_ > 0) RunClock(dt);
    // The clock runs first and may have just ended the objective, so a hold that would finish in
    // the same frame loses.
    if (!fail_Compelet && inside_) Hold(dt);
}

// With the default limit of 300 the zone runs out after about 298 seconds, when the counter has
// fallen to `kLastSeconds`.
void mode_CaptureFlag::RunClock(float dt) {
    staytime_ -= dt;
    if (Mode() == StoryModeType::BombDiffuse && bombTimerTM) bombTimerTM->text = MinutesAndSeconds(staytime_);
    if (staytime_ <= kLastSeconds) RunOut();
}

// Sets the end flag before the mode check, so the zone stops in every game mode. A missing holder
// counts as mode 0 and gets the full failure.
void mode_CaptureFlag::RunOut() {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    const int mode = holder ? holder->selectedMode : 0;
    fail_Compelet = true;
    // Outside the story and level modes running out only ends the objective.
    if (mode != 0 && mode != 2) return;
    switch (Mode()) {
        case StoryModeType::BombDiffuse:
            HideTask(kDefuseTask);
            HideTask(kBombTimerTask);
            PlayBlastCutscene();
            gameObject().SetActive(false);
            break;
        case StoryModeType::RescueMission:
        case StoryModeType::CaptureFlag:
            HideTask(Mode() == StoryModeType::RescueMission ? kRescueTask : kCaptureTask);
            if (GP_UIManagerScript::instance)
                GP_UIManagerScript::instance->TriggerScreen(GP_UIManagerScript::kMissionFailedScreen, 0);
            break;
        default:
            break;
    }
}

// PlayerLeft refills this counter, so only one unbroken stay counts: with a CaptureTime of 2,
// leaving after 1.5 seconds means another full 2 on return.
void mode_CaptureFlag::Hold(float dt) {
    capturetime_ -= dt;
    if (capturetime_ <= 0) Win();
}

// Both flags are needed: `fail_Compelet` only says that the objective is over, and `won_` tells a
// win from running out.
void mode_CaptureFlag::Win() {
    won_ = true;
    fail_Compelet = true;
    switch (Mode()) {
        case StoryModeType::CaptureFlag:
            ShowVictoryTag();
            PlayOnce(toastsound, flagcapture);
            HideTask(kCaptureTask);
            break;
        case StoryModeType::BombDiffuse:
            ShowVictoryTag();
            PlayOnce(toastsound, bombdiffused);
            HideTask(kDefuseTask);
            HideTask(kBombTimerTask);
            // A defused bomb stops ticking.
            if (auto* beep = GetComponent<engine::AudioSource>(); beep && beep != toastsound.get())
                beep->Stop();
            if (wirecutsound) wirecutsound->Stop();
            break;
        case StoryModeType::RescueMission:
            HideTask(kRescueTask);
            // With a hostage set, the hold only frees them and no victory tag is requested here;
            // without one the hold itself wins.
            if (HostageScript* freed = hostage.get())
                freed->Free();
            else
                ShowVictoryTag();
            break;
        default:
            break;
    }
}

// Only the first object tagged "Player" is tracked; further entries are ignored while it is
// inside.
void mode_CaptureFlag::OnTriggerEnter(engine::Collider& other) {
    if (!running() || inside_ || !other.gameObject().CompareTag("Player")) return;
    player_ = &other.gameObject();
    inside_ = true;
    PlayerEntered();
}

// The exit must come from the tracked object, so another collider leaving can't reset the hold.
void mode_CaptureFlag::OnTriggerExit(engine::Collider& other) {
    if (!inside_ || fail_Compelet || &other.gameObject() != player_.get()) return;
    PlayerLeft();
}

// The bomb case plays two clips at once, the voice on `onecall` and the wire sound on
// `wirecutsound`, which is why they are separate sources.
void mode_CaptureFlag::PlayerEntered() {
    switch (Mode()) {
        case StoryModeType::CaptureFlag:
            PlayOnce(onecall, flagcapture);
            StartHoldBar(kCaptureTask);
            break;
        case StoryModeType::BombDiffuse:
            PlayOnce(onecall, diffusing);
            PlayOnce(wirecutsound, bombwirecut);
            StartHoldBar(kDefuseTask);
            break;
        case StoryModeType::RescueMission:
            PlayOnce(onecall, arecleared);
            StartHoldBar(kRescueTask);
            break;
        default:
            break;
    }
}

// A CaptureTime of 2 gives a fill speed of 0.5. A time of zero or less keeps the previous speed,
// which avoids dividing by zero.
void mode_CaptureFlag::StartHoldBar(int task) const {
    // The bar is full as the hold is done.
    if (UI_fillbar::instance && CaptureTime > 0) UI_fillbar::instance->fillspeed = 1 / CaptureTime;
    ShowTask(task, true);
}

// Undoes what PlayerEntered began and refills the hold. The bomb timer's bar stays up, because
// that clock keeps running while the player is away.
void mode_CaptureFlag::PlayerLeft() {
    inside_ = false;
    capturetime_ = CaptureTime;
    if (Mode() == StoryModeType::CaptureFlag) HideTask(kCaptureTask);
    if (Mode() == StoryModeType::RescueMission) HideTask(kRescueTask);
    if (Mode() == StoryModeType::BombDiffuse) {
        HideTask(kDefuseTask);
        if (wirecutsound) wirecutsound->Stop();
    }
}

}  // namespace storyModeAlt
