#pragma once
// The intro before an episode, registered as "Episode_" + n for episodes n = 1..5: a transport
// flies in over the episode's ground, the view drops out of its door towards the landing zone
// under the episode's title, and the intro goes on to the episode scene.
namespace content {

/// The intro of episode index `episode` (0-based).
void BuildEpisodeIntro(int episode);

}  // namespace content
