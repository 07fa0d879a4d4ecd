#pragma once
// The level-based solo mode of an environment scene (selected mode 2): a few levels laid over the
// environment, each with its own start and its fixed enemies, more of them level by level; the one
// chosen (the data holder's mission) is played, and its last enemy down wins it.
#include <array>

namespace engine {
struct LevelData;
}

namespace content {

/// The levels of the level-based mode in every environment.
inline constexpr int kSoloLevels = 3;
/// Enemies of each level: the first ones at once, the rest as the first fall.
inline constexpr std::array<int, kSoloLevels> kSoloLevelEnemies{4, 6, 8};

/// Build the levels when the run plays the level-based mode; otherwise nothing.
void BuildLevelMode(const engine::LevelData& level);

}  // namespace content
