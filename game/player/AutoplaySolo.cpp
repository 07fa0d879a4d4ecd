#include "game/player/AutoplaySolo.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/menu/EpisodeMissionSelectionScript.h"
#include "game/mission/LevelPlacemenetManager.h"
#include "game/mission/MissionResultScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/player/ScreenLook.h"
#include "game/story/LevelSelectionHandler.h"
#include "game/story/LevelSelectionScreenHandler.h"
#include "game/story/SoloProgress.h"

namespace {

/// The levels each place has: the grid shows no more.
int LevelsPerPlace(const engine::GameObject& panel) {
    const auto* grid = panel.GetComponentInChildren<EpisodeMissionSelectionScript>(true);
    return grid ? grid->levelLimit : 0;
}

}  // namespace

/// A paid-out result screen of a solo level: home, whatever the outcome.
engine::Button* AutoplaySolo::ResultChoice() {
    if (!LevelPlacemenetManager::Instance) return nullptr;
    for (const MissionResultScreen* screen : MissionResultScreen::All())
        if (screen->gameObject().activeInHierarchy() && screen->paidOut())
            return PressableButton(screen->gameObject(), "HOME");
    return nullptr;
}

/// The furthest open place with a level still to win; the first place once every open one is won.
engine::Button* AutoplaySolo::PlaceChoice(const engine::GameObject& panel) {
    const auto* handler = panel.GetComponent<LevelSelectionHandler>();
    if (!handler) return nullptr;
    const int levels = LevelsPerPlace(panel);
    for (int env = static_cast<int>(handler->btnEnv.size()) - 1; env > 0; --env)
        if (SoloProgress::Cleared(env, levels) < levels)
            if (engine::Button* card = PressableButton(panel, "SoloEnv_" + std::to_string(env))) return card;
    return PressableButton(panel, "SoloEnv_0");
}

/// The place's next level to win, or its last one once all are won.
engine::Button* AutoplaySolo::LevelChoice(const engine::GameObject& levels) {
    const auto* grid = levels.GetComponent<EpisodeMissionSelectionScript>();
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (!grid || !holder || grid->levelLimit <= 0) return nullptr;
    const int next =
        std::min(SoloProgress::Cleared(holder->selectedEpisode, grid->levelLimit), grid->levelLimit - 1);
    return PressableButton(levels, std::to_string(next + 1));  // the grid names its buttons 1, 2, …
}

engine::Button* AutoplaySolo::Choice(bool due) const {
    if (engine::Button* home = ResultChoice()) return home;
    if (!due || played_) return nullptr;
    if (const engine::GameObject* levels = Showing("SoloLevels")) return LevelChoice(*levels);
    if (const engine::GameObject* panel = Showing("SoloPanel")) return PlaceChoice(*panel);
    if (const engine::GameObject* modes = Showing("ModeChoice")) return PressableButton(*modes, "SOLO");
    const engine::GameObject* home = Showing("HomePanel");
    return home ? PressableButton(*home, "PLAY") : nullptr;
}

void AutoplaySolo::Count(const engine::Button& pressed, bool due) {
    // The grid names its level buttons by their numbers.
    const std::string& name = pressed.gameObject().name;
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos &&
        pressed.GetComponentInParent<LevelSelectionScreenHandler>())
        played_ = true;
    if (!due) played_ = false;
}
