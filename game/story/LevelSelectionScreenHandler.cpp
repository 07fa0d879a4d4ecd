/*
 * Turns a click on a grid button into a mission start. The button's object name is read as a
 * one-based number, and the zero-based mission goes to the data holder and to the grid script. The
 * main menu's play handler runs last, when both already have the choice.
 */
#include "game/story/LevelSelectionScreenHandler.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menu/EpisodeMissionSelectionScript.h"
#include "game/menu/MainMenuHandler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

void LevelSelectionScreenHandler::LevelClick(const engine::Button& button) {
    const std::string& name = button.gameObject().name;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name has to be a number from 1 up: "12" passes, "12a" stops short of the end, an
    // empty name or "x" gives an error, and "0" is too small.
    if (error != std::errc{} || end != name.data() + name.size() || number < 1) {
        engine::Log::ErrorF("grid button \"", name, "\" carries no mission number");
        return;
    }
    const int mission = number - 1;
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedMission = mission;
    if (EpisodeMissionSelectionScript* shown = grid.get()) shown->BtnOnLevelClick(mission);
    if (MainMenuHandler* menu = MainMenuHandler::instance) menu->OnBtnPlayClick();
}
