#pragma once
// One mission of the typed story campaign.
#include <string>

#include "game/persistence/StoryModeType.h"

namespace storyModeAlt {

struct Story_Lvldata {
    int env = 0;                                   ///< environment: index into episodeSceneName
    StoryModeType type = StoryModeType::NonStory;
    std::string LevelDiscription;
};

}  // namespace storyModeAlt
