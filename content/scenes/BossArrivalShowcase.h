#pragma once
// The yard as its first mission, with the boss standing among the containers from the start, so
// his arrival sequence plays at once: `--scene BossArrivalShowcase --seconds 1.5` catches the
// warning card over his face.
namespace engine {
class Scene;
}

namespace content {

void BuildBossArrivalShowcase(engine::Scene& scene);

}  // namespace content
