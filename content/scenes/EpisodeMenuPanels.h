#pragma once
// The main menu's other ways into the story: the episode panel (a card for each episode, locked
// until the one before it has more than six missions cleared) and the mission grid (one episode's
// missions as pages of buttons). Both open from buttons along the story panel's foot, over it, and
// close again to it.

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class MissionSelectionScreen;

namespace content {

struct EpisodeOverlays {
    engine::GameObject* episodes = nullptr;
    engine::GameObject* grid = nullptr;
};

/// A dark cover over the whole of `rt` with a padlock in its top-right corner (the lock of an
/// episode, mission or place not yet open), hidden until the owner shows it.
engine::RectTransform& LockCover(engine::RectTransform& rt, float iconSize, int cornerRadius);

/// Build both panels under `parent` (hidden) and their buttons on the story panel.
EpisodeOverlays AddEpisodeMenuPanels(engine::RectTransform& parent, MissionSelectionScreen& story);

}  // namespace content
