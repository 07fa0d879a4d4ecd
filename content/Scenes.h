#pragma once
// Every scene the game loads by name, registered with the engine.
#include <string>

namespace engine {
class SceneRegistry;
}

namespace content {

void RegisterScenes(engine::SceneRegistry& scenes);
/// Make the data holder and record the mode, episode and mission as the menus would; the name of
/// the scene that plays them, empty when there is none.
std::string PrepareMission(int mode, int episode, int mission);
/// From now on the bot brain plays the human player, through the controls a person uses.
void StartAutoplay();
/// Once the main menu is up, open its panel `name` (see the --menu-panel option); false for a name
/// the menu has no panel for.
bool OpenMenuPanelWhenUp(const std::string& name);
/// The main menu's navigation is up and takes taps: the end of the cold-start figure.
bool MainMenuInteractive();
/// The main menu has been shown: the summary then counts the missions and matches played, even none.
void NoteMenuVisit();
/// The outcome part of the headless summary line ("result=running" until something ends).
std::string OutcomeSummary();

}  // namespace content
