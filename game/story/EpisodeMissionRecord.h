#pragma once
// Which record of the typed campaign an episode mission plays. An episode is played mission by
// mission from the episode list, and each environment's campaign records give its missions their
// objectives in turn: the episode's mission n is the n-th record of its environment, round again
// once the records run out (episodes are longer than their share of the campaign).
#include <vector>

#include "game/persistence/storyModeAlt/Story_Lvldata.h"

class MMDataPersistenceHolderScript;

/// Missions listed for each episode; an episode ends after the last of them.
inline constexpr int kMissionsPerEpisode = 20;

/// The record that episode `episode`'s mission `mission` plays, or null when the campaign has no
/// record for that environment.
const storyModeAlt::Story_Lvldata* EpisodeMissionRecord(
    const std::vector<storyModeAlt::Story_Lvldata>& campaign, int episode, int mission);

/// The record the story mission being started plays: the one picked from the typed campaign (whose
/// index is then the selected mission), else the episode mission's record of its environment; null
/// outside the story or without a record.
const storyModeAlt::Story_Lvldata* RecordOfThisRun(const MMDataPersistenceHolderScript& holder);
