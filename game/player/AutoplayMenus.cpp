#include "game/player/AutoplayMenus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/MissionResultScreen.h"
#include "game/mission/StoryMode_handler.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/TDMVictoryDefeatScript.h"

namespace {

/// The live, pressable button named `name` under `root`.
engine::Button* PressableButton(const engine::GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name == name && button->interactable()) return button;
    return nullptr;
}

/// The result screen's way on: the next mission after a win, the same one again after a loss, or
/// back to the menu when `home`.
engine::Button* ResultScreenChoice(bool home) {
    for (const auto& object : engine::World::Current().objects()) {
        const auto* screen = object->GetComponent<MissionResultScreen>();
        if (!screen || !object->activeInHierarchy() || !screen->paidOut()) continue;
        if (home)
            if (engine::Button* menu = PressableButton(*object, "HOME")) return menu;
        if (engine::Button* next = PressableButton(*object, "NEXT")) return next;
        return PressableButton(*object, "RETRY");
    }
    return nullptr;
}

/// The mission list's next mission to play.
engine::Button* MissionListChoice() {
    for (const auto& object : engine::World::Current().objects())
        if (const auto* list = object->GetComponent<MissionSelectionScreen>();
            list && object->activeInHierarchy())
            return list->CurrentMissionButton();
    return nullptr;
}

/// The loading overlay is up and takes every touch.
bool Loading() {
    const LoadingScreen* loading = LoadingScreen::instance;
    const engine::GameObject* overlay = loading ? loading->Loading_BG.get() : nullptr;
    return overlay && overlay->activeInHierarchy();
}

/// The live object named `name`, when it is showing.
const engine::GameObject* Showing(std::string_view name) {
    for (const auto& object : engine::World::Current().objects())
        if (object->name == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

}  // namespace

/// A paid-out match result: on to the next match, or back to the menu after the visit's last.
engine::Button* AutoplayMenus::MatchResultChoice() const {
    const DTMManagerScript* match = DTMManagerScript::Instance;
    const engine::Canvas* end = match ? match->mainCanvas.get() : nullptr;
    if (!end || !end->gameObject().activeInHierarchy()) return nullptr;  // the match still runs
    for (const auto& object : engine::World::Current().objects()) {
        const auto* screen = object->GetComponent<TDMVictoryDefeatScript>();
        if (!screen || !object->activeInHierarchy() || screen->paidCoins() == 0) continue;
        return PressableButton(*object, matchesThisVisit_ + 1 < matchesPerVisit ? "NEXT" : "MENU");
    }
    return nullptr;
}

/// After a few missions: the menu's TEAM DEATHMATCH entry, then the arena after the last one played.
engine::Button* AutoplayMenus::TeamDeathmatchChoice() const {
    if (missionsSinceMatch_ < missionsPerMatch) return nullptr;
    if (const engine::GameObject* arenas = Showing("ArenaChoice")) return PressableButton(*arenas, "PLAY");
    const engine::GameObject* canvas = Showing("MainMenuRoot");
    return canvas ? PressableButton(*canvas, "TEAM DEATHMATCH") : nullptr;
}

/// Stuck in a mission: the HUD's pause button, then the pause panel's RESTART.
engine::Button* AutoplayMenus::RestartChoice() const {
    if (!restarting_) return nullptr;
    if (const engine::GameObject* panel = Showing("PausePanel")) return PressableButton(*panel, "RESTART");
    const engine::GameObject* pause = Showing("Pause");
    return pause ? pause->GetComponent<engine::Button>() : nullptr;
}

/// What tells a mission on: its kills, the scores of a match, a scene loaded since.
void AutoplayMenus::WatchProgress() {
    const GameManagerScript* mission = GameManagerScript::Instance;
    const DTMManagerScript* match = DTMManagerScript::Instance;
    const Progress now{mission ? mission->totalKilledEnemies : -1, match ? match->TeamAKills : -1,
                       match ? match->TeamBKills : -1};
    // Holding out by a planted bomb is waiting for its blast, not being stuck.
    const auto* story = storyModeAlt::StoryMode_handler::Instance;
    const bool holdingOut = story && story->planted() && !story->blown();
    const bool playing = GP_UIManagerScript::instance && !GP_UIManagerScript::instance->isGamePause &&
                         engine::Time::timeScale() >= 1 && !holdingOut;
    const float sinceLoad = engine::Time::timeSinceLevelLoad();
    const bool moved = now != progress_ || sinceLoad < sinceLoad_;  // a new scene starts a new watch
    sinceLoad_ = sinceLoad;
    if (moved || !playing) {
        if (moved) restarting_ = false;
        progress_ = now;
        noProgressFor_ = 0;
        return;
    }
    noProgressFor_ += engine::Time::deltaTime();
    if (noProgressFor_ < stuckSeconds || restarting_) return;
    restarting_ = true;
    engine::Log::InfoF("Autoplay: no kill or score for ", stuckSeconds, " s of play in ",
                       engine::SceneManager::GetActiveScene().name(), " ", now.kills,
                       "; restarting the mission from the pause panel");
}

engine::Button* AutoplayMenus::Choice() const {
    if (Loading()) return nullptr;
    if (engine::Button* restart = RestartChoice()) return restart;
    // The mission that makes the few before a match goes back to the menu instead of on.
    if (engine::Button* result = ResultScreenChoice(missionsSinceMatch_ + 1 >= missionsPerMatch))
        return result;
    if (engine::Button* match = MatchResultChoice()) return match;
    if (engine::Button* arena = TeamDeathmatchChoice()) return arena;
    return MissionListChoice();
}

/// Keep track of the missions and matches the presses finish.
void AutoplayMenus::Count(const engine::Button& pressed) {
    const std::string& name = pressed.gameObject().name;
    if (pressed.GetComponentInParent<MissionResultScreen>()) ++missionsSinceMatch_;
    if (!pressed.GetComponentInParent<TDMVictoryDefeatScript>()) return;
    missionsSinceMatch_ = 0;
    matchesThisVisit_ = name == "NEXT" ? matchesThisVisit_ + 1 : 0;
}

void AutoplayMenus::Press(const engine::Button& button) {
    touchAt_ = button.GetComponent<engine::RectTransform>()->screenRect().center();
    engine::Input::Current().pointerTracker().Down(kFingerId, touchAt_);
    fingerDown_ = pressed_ = true;
    Count(button);
}

void AutoplayMenus::Lift() {
    engine::Input::Current().pointerTracker().Up(kFingerId, touchAt_);
    fingerDown_ = false;
}

void AutoplayMenus::Update() {
    if (fingerDown_) return Lift();
    WatchProgress();
    // A glance at the screen every so often, as a person would; scanning every frame costs a
    // whole match's worth of time.
    sinceGlance_ += engine::Time::unscaledDeltaTime();
    if (sinceGlance_ < glanceSeconds) return;
    const float looked = sinceGlance_;
    sinceGlance_ = 0;
    engine::Button* choice = Choice();
    if (choice != seen_.get()) {
        seen_ = choice;
        seenFor_ = 0;
        pressed_ = false;
        return;
    }
    if (!choice || pressed_) return;
    seenFor_ += looked;
    if (seenFor_ >= lookSeconds) Press(*choice);
}
