#pragma once
// Scenes built on the shipped arena layouts.
#include <string>

namespace engine {
class Scene;
}

namespace content {

/// The test arena seen from above one corner: the level format, lighting and navigation at a glance.
void BuildTestArena(engine::Scene& scene);
/// Five bots against five in the test arena, watched from above.
void BuildBotArena(engine::Scene& scene);
/// "team_a=K team_b=K" of a running bot arena, or empty when none runs.
std::string BotArenaSummary();

}  // namespace content
