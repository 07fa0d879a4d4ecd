#pragma once
// The start-up and menu scenes.
#include <string>
#include <vector>

#include "game/persistence/storyModeAlt/Story_Lvldata.h"

namespace engine {
class Scene;
}

namespace content {

/// Missions with an enemy record: as many as the longest mission list offers.
inline constexpr int kMissionRecords = 100;

/// The scene of each episode, by episode index.
const std::vector<std::string>& EpisodeSceneNames();
/// The typed story campaign of assets/data/campaign.json, one record per mission of the list.
const std::vector<storyModeAlt::Story_Lvldata>& Campaign();
/// The survivors every front-end scene carries: the data holder, the first-run initialiser and the
/// sound manager.
void AddPersistence();
void BuildSplash(engine::Scene& scene);
void BuildMainMenu(engine::Scene& scene);

}  // namespace content
