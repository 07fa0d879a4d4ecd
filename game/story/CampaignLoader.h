#pragma once
// Reads the typed story campaign: {"missions": [{"env": 0, "type": "ClearArea", "description": "…"}, …]},
// one record per mission index in the order of the campaign list. Every environment must name an
// episode scene and every type one of the five objectives; a bad file gives one line naming the file
// and the record, e.g. "campaign.json: missions[7].env: expected a number from 0 to 4".
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/storyModeAlt/Story_Lvldata.h"

struct CampaignLoadResult {
    std::vector<storyModeAlt::Story_Lvldata> missions;  ///< in the order of the file
    std::string error;                                  ///< set when loading failed

    explicit operator bool() const { return error.empty(); }
};

class CampaignLoader {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxMissions = 100;
    static constexpr std::size_t kMaxDescriptionLength = 160;  ///< two lines of the mission label
    static constexpr int kMaxDepth = 4;

    /// Read and check the file; `environmentCount` is the number of episode scenes.
    static CampaignLoadResult Load(const std::string& path, int environmentCount);
    /// Check `text`; errors begin with `sourceName`.
    static CampaignLoadResult Parse(std::string_view text, std::string_view sourceName, int environmentCount);
};
