#pragma once
// The story's soldiers on show in the yard, seen from where a player would stand: the boss with
// its drone in the middle of a line-up of every kind, one soldier walking past. Two seconds in, the
// boss is hit (its health bar shows) and one soldier dies (its coins burst as it falls); from
// 3 s a foe stands where the camera is, and the soldiers raise their guns and fight.

namespace engine {
class Scene;
}

namespace content {

void BuildBossShowcase(engine::Scene& scene);

}  // namespace content
