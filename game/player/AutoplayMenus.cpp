#include "game/player/AutoplayMenus.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cutscenes/CutsceneManager.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/MissionResultScreen.h"
#include "game/mission/StoryMode_handler.h"
#include "game/player/ScreenGlance.h"
#include "game/player/ScreenLook.h"
#include "game/story/MM_LS.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/TDMVictoryDefeatScript.h"

namespace {

/// The live, pressable button named `name` under `root`.
/// The number a label under `root` named `name` shows, or -1.
int ShownNumberOf(const engine::GameObject& root, std::string_view name) {
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>())
        if (text->gameObject().name == name && !text->text.empty()) return std::atoi(text->text.c_str());
    return -1;
}

/// The result screen's way on: the next mission after a win, the same one again after a loss, or
/// back to the menu when `home`.
engine::Button* ResultScreenChoice(bool home) {
    for (const MissionResultScreen* screen : MissionResultScreen::All()) {
        const engine::GameObject* object = &screen->gameObject();
        if (!object->activeInHierarchy() || !screen->paidOut()) continue;
        if (home)
            if (engine::Button* menu = PressableButton(*object, "HOME")) return menu;
        if (engine::Button* next = PressableButton(*object, "NEXT")) return next;
        return PressableButton(*object, "RETRY");
    }
    return nullptr;
}

/// The mission list's next mission to play.
engine::Button* MissionListChoice() {
    for (const MissionSelectionScreen* list : MissionSelectionScreen::All())
        if (list->gameObject().activeInHierarchy()) return list->CurrentMissionButton();
    return nullptr;
}

/// The campaign list's mission to play next.
engine::Button* CampaignChoice() {
    for (const storyModeAlt::MM_LS* list : storyModeAlt::MM_LS::All())
        if (list->gameObject().activeInHierarchy()) return list->FrontierButton();
    return nullptr;
}

/// The campaign's next mission has a scene to play in; if not, the story episodes are played instead.
bool CampaignFrontierPlayable() {
    const auto& lists = storyModeAlt::MM_LS::All();
    if (lists.empty()) return false;
    const storyModeAlt::MM_LS& list = *lists.front();
    return list.Playable(std::min(storyModeAlt::MM_LS::Frontier(), static_cast<int>(list.Levels.size()) - 1));
}

/// The loading overlay is up and takes every touch.
bool Loading() {
    const LoadingScreen* loading = LoadingScreen::instance;
    const engine::GameObject* overlay = loading ? loading->Loading_BG.get() : nullptr;
    return overlay && overlay->activeInHierarchy();
}

/// A cutscene's SKIP, once its caption has been read to the end.
engine::Button* CutsceneSkipChoice() {
    const CutsceneManager* cutscenes = CutsceneManager::Instance;
    if (!cutscenes || !cutscenes->isPlaying() || !cutscenes->captionTyped()) return nullptr;
    return PressableButton(*cutscenes->CutsceneCanvas, "SKIP");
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

engine::Button* AutoplayMenus::AdChoice() const {
    const engine::GameObject* ad = Showing("HouseAdScreen");
    if (!ad) return nullptr;
    if (engine::Button* close = PressableButton(*ad, "CLOSE")) return close;
    return wantsReward_ ? nullptr : PressableButton(*ad, "SKIP");
}

/// A paid-out complete screen's offer, taken once when asked to.
engine::Button* AutoplayMenus::TripleCoinsChoice() const {
    if (!takeTripleCoins || tookTripleCoins_) return nullptr;
    for (MissionResultScreen* screen : MissionResultScreen::All())
        if (screen->gameObject().activeInHierarchy() && screen->paidOut())
            return PressableButton(screen->gameObject(), "TRIPLE COINS");
    return nullptr;
}

/// The way from the home screen to a story mission: PLAY, the campaign card, its next mission.
engine::Button* AutoplayMenus::StoryChoice() const {
    if (engine::Button* mission = CampaignChoice()) return mission;
    if (engine::Button* episodeMission = MissionListChoice()) return episodeMission;
    if (const engine::GameObject* modes = Showing("ModeChoice"))
        return PressableButton(*modes, CampaignFrontierPlayable() ? "CAMPAIGN" : "STORY");
    const engine::GameObject* home = Showing("HomePanel");
    return home ? PressableButton(*home, "PLAY") : nullptr;
}

/// At the start of a run and after each visit to team deathmatch a look in the store, when there is
/// one (the squad and settings visit comes first); in the store the shopper chooses.
engine::Button* AutoplayMenus::VisitChoice() const {
    if (!visitScreens_) return nullptr;
    if (engine::SceneManager::GetActiveScene().name() == "WeaponSelection")
        for (const auto& object : engine::World::Current().objects())
            if (object->activeInHierarchy() && !object->transform().parent())
                if (engine::Button* back = PressableButton(*object, "BACK")) return back;
    const engine::GameObject* home = Showing("HomePanel");
    if (!home || visitedStore_) return nullptr;
    return PressableButton(*home, "STORE");
}

/// On a menu panel that offers nothing to do (a prompt, a screen still to come): its BACK.
engine::Button* AutoplayMenus::BackChoice() const {
    const MainMenuController* menu = MainMenuController::instance;
    if (!menu || menu->OpenPanels.size() <= 1) return nullptr;
    const engine::GameObject* top = menu->OpenPanels.back().get();
    if (!top || !top->activeInHierarchy()) return nullptr;
    if (engine::Button* back = PressableButton(*top, "BACK")) return back;
    return PressableButton(*top, "STAY");
}

/// On the squad panel: a companion, then buy her if the coins shown allow, choose her, and back.
engine::Button* AutoplayMenus::SquadChoice(const engine::GameObject& squad) const {
    if (!companionPicked_)
        if (engine::Button* pick = PressableButton(squad, "Companion_" + std::to_string(visits_ % 6)))
            return pick;
    const int price = ShownNumberOf(squad, "Price"), coins = ShownNumberOf(squad, "Coins");
    if (engine::Button* buy = PressableButton(squad, "BUY"); buy && price >= 0 && price <= coins) return buy;
    if (engine::Button* select = PressableButton(squad, "SELECT")) return select;
    return PressableButton(squad, "BACK");
}

/// Now and then, from the menu: the squad panel, then the settings, each closed with BACK.
engine::Button* AutoplayMenus::MenuVisitChoice() const {
    if (!visitPending_) return nullptr;
    if (const engine::GameObject* squad = Showing("SquadPanel")) return SquadChoice(*squad);
    if (const engine::GameObject* settings = Showing("SettingsPanel"))
        return PressableButton(*settings, "BACK");
    const engine::GameObject* canvas = Showing("MainMenuRoot");
    if (!canvas || Showing("ArenaChoice")) return nullptr;
    if (!squadVisited_) return PressableButton(*canvas, "SQUAD");
    if (!settingsVisited_) return PressableButton(*canvas, "SETTINGS");
    return nullptr;
}

engine::Button* AutoplayMenus::Choice() const {
    // The consent question lies over every screen, the loading one too: a player says yes to it.
    if (const engine::GameObject* consent = Showing("ConsentPanel"))
        return PressableButton(*consent, "ACCEPT");
    if (Loading()) return nullptr;
    // An advertisement (or the moment before one) lies over everything else.
    if (Showing("HouseAdScreen")) return AdChoice();
    if (Showing("AdLoading")) return nullptr;
    if (engine::Button* triple = TripleCoinsChoice()) return triple;
    if (engine::Button* restart = RestartChoice()) return restart;
    if (engine::Button* skip = CutsceneSkipChoice()) return skip;
    if (engine::Button* shop = shopper_.Choice()) return shop;
    if (engine::Button* solo = solo_.Choice(missionsSinceMatch_ >= missionsPerMatch)) return solo;
    // The mission that makes the few before a match goes back to the menu instead of on.
    if (engine::Button* result = ResultScreenChoice(missionsSinceMatch_ + 1 >= missionsPerMatch))
        return result;
    if (engine::Button* match = MatchResultChoice()) return match;
    if (engine::Button* visit = MenuVisitChoice()) return visit;
    if (engine::Button* arena = TeamDeathmatchChoice()) return arena;
    if (engine::Button* visit = VisitChoice()) return visit;
    if (engine::Button* kit = loadout_.Choice()) return kit;
    if (engine::Button* story = StoryChoice()) return story;
    return BackChoice();
}

/// Keep track of the missions and matches the presses finish.
void AutoplayMenus::Count(const engine::Button& pressed) {
    const std::string& name = pressed.gameObject().name;
    if (name == "TRIPLE COINS") {
        wantsReward_ = tookTripleCoins_ = true;
        return;
    }
    if (name == "CLOSE" || name == "SKIP") {
        wantsReward_ = false;
        return;
    }
    CountVisit(pressed);
    loadout_.Pressed(pressed);
    if (pressed.GetComponentInParent<MissionResultScreen>()) ++missionsSinceMatch_;
    if (name == "STORE") visitedStore_ = true;
    if (name == "PLAY") visitScreens_ = false;  // off to play: the visit is over
    if (!pressed.GetComponentInParent<TDMVictoryDefeatScript>()) return;
    missionsSinceMatch_ = 0;
    matchesThisVisit_ = name == "NEXT" ? matchesThisVisit_ + 1 : 0;
    if (name != "NEXT") {
        visitScreens_ = true;
        visitedStore_ = false;
    }
}

void AutoplayMenus::CountVisit(const engine::Button& pressed) {
    const std::string& name = pressed.gameObject().name;
    const auto within = [&pressed](std::string_view panel) {
        for (const engine::Transform* t = &pressed.transform(); t; t = t->parent())
            if (t->gameObject().name == panel) return true;
        return false;
    };
    if (name.starts_with("Companion_")) companionPicked_ = true;
    if (name == "BACK" && within("SquadPanel")) {
        squadVisited_ = true;
        companionPicked_ = false;
    }
    if (name == "BACK" && within("SettingsPanel")) settingsVisited_ = true;
    if (squadVisited_ && settingsVisited_) {
        visitPending_ = squadVisited_ = settingsVisited_ = false;
        engine::Log::InfoF("Autoplay: looked in on the squad and the settings (visit ", ++visits_, ")");
    }
    // Back from a visit to team deathmatch: time to look in again.
    if (pressed.GetComponentInParent<TDMVictoryDefeatScript>() && name != "NEXT") visitPending_ = true;
}

void AutoplayMenus::Press(const engine::Button& button) {
    touchAt_ = button.GetComponent<engine::RectTransform>()->screenRect().center();
    engine::Input::Current().pointerTracker().Down(kFingerId, touchAt_);
    fingerDown_ = pressed_ = true;
    Count(button);
    solo_.Count(button, missionsSinceMatch_ >= missionsPerMatch);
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
    engine::Button* choice = nullptr;
    {
        const ScreenGlance glance;
        choice = Choice();
    }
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
