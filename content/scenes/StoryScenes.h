#pragma once
// The story missions' scenes.
namespace engine {
class Scene;
}

namespace content {

struct EpisodeSetting;

/// A story episode's scene: its level, the player, the mission controller and the wave spawner.
void BuildEpisode(const EpisodeSetting& episode);
/// Episode 1: an industrial yard of warehouses, containers and catwalks.
void BuildEpisodeYard(engine::Scene& scene);

}  // namespace content
