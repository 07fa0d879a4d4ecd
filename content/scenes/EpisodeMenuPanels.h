#pragma once
// The main menu's other ways into the story: the episode panel (a card for each episode, locked
// until the one before it has more than six missions cleared) and the mission grid (one episode's
// missions as pages of buttons). Both open from buttons along the story panel's foot and go back
// to it.

namespace engine {
class RectTransform;
}
class MissionSelectionScreen;

namespace content {

/// Build both panels under `parent` (hidden) and their buttons on the story panel.
void AddEpisodeMenuPanels(engine::RectTransform& parent, MissionSelectionScreen& story);

}  // namespace content
