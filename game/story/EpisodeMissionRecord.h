#pragma once
// Which record of the typed campaign an episode mission plays. An episode is played mission by
// mission from the episode list, and each environment's campaign records give its missions their
// objectives in turn: the episode's mission n is the n-th record of its environment, round again
// once the records run out (episodes are longer than their share of the campaign).
#include <vector>

#include "game/persistence/storyModeAlt/Story_Lvldata.h"

/// Missions listed for each episode; an episode ends after the last of them.
inline constexpr int kMissionsPerEpisode = 20;

/// The record that episode `episode`'s mission `mission` plays, or null when the campaign has no
/// record for that environment.
const storyModeAlt::Story_Lvldata* EpisodeMissionRecord(
    const std::vector<storyModeAlt::Story_Lvldata>& campaign, int episode, int mission);
