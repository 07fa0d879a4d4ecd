#include "game/story/EpisodeMissionRecord.h"

const storyModeAlt::Story_Lvldata* EpisodeMissionRecord(
    const std::vector<storyModeAlt::Story_Lvldata>& campaign, int episode, int mission) {
    std::vector<const storyModeAlt::Story_Lvldata*> own;
    for (const auto& record : campaign)
        if (record.env == episode) own.push_back(&record);
    if (own.empty() || mission < 0) return nullptr;
    return own[static_cast<std::size_t>(mission) % own.size()];
}
