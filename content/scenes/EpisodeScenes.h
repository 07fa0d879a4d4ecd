#pragma once
// The five story episodes' scenes: each episode's level file and where its overview camera stands.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class SceneRegistry;
}

namespace content {

struct EpisodeSetting {
    int index = 0;             ///< the data holder's `selectedEpisode`
    std::string scene;         ///< `episodeSceneName[index]`
    std::string level;         ///< layout in assets/levels
    glm::vec3 overviewEye{0};  ///< where the overview scene's camera looks down from
};

/// Every episode in order, episode 1 (the yard) first.
const std::vector<EpisodeSetting>& EpisodeSettings();
/// Each episode scene under its name, and its level seen from above as `<name>Overview`.
void RegisterEpisodeScenes(engine::SceneRegistry& scenes);
/// The episode's level without the mission, seen from high above one corner.
void BuildEpisodeOverview(const EpisodeSetting& episode);

}  // namespace content
