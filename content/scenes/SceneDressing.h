#pragma once
// What makes a level feel lived in: a jet circling overhead (bullets wear it down), radar dishes
// and roof fans turning, flags in the wind, a forklift at work, a failing lamp, a security camera
// that follows the player, and the shimmer that hangs in the air where an enemy falls. Placed by
// the level's dressing markers (names are read in SceneDressing.cpp), or, in a level without them,
// at places taken from its layout.
namespace engine {
struct LevelData;
}

namespace content {

void BuildSceneDressing(const engine::LevelData& level);

}  // namespace content
