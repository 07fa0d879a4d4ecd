#pragma once
// The usage events of a mission's start, win and loss: the level event with the mission index, then
// the mission tag, e.g. "NonStoryENV-0-Level-0Playing" (objective type, episode, mission, word).
// Nothing is sent without an analytics manager.
#include "game/persistence/StoryModeType.h"
#include "game/services/VaskAnalyticsEvent.h"

class MissionAnalytics {
public:
    /// `word`: "Playing", "Completed" or "Failed".
    static void Report(VaskAnalyticsEvent event, const char* word);
};
