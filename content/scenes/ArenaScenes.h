#pragma once
// Scenes built on the shipped arena layouts.
namespace engine {
class Scene;
}

namespace content {

/// The test arena seen from above one corner: the level format, lighting and navigation at a glance.
void BuildTestArena(engine::Scene& scene);

}  // namespace content
