#pragma once
// The story missions' scenes.
namespace engine {
class Scene;
}

namespace content {

/// Episode 1: an industrial yard of warehouses, containers and catwalks.
void BuildEpisodeYard(engine::Scene& scene);

}  // namespace content
