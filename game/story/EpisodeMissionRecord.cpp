/*
 * Finds the campaign record for a story mission, either by direct index or by cycling through the
 * records of the episode's environment.
 */
#include "game/story/EpisodeMissionRecord.h"

#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

constexpr int kStoryMode = 0;

}  // namespace

const storyModeAlt::Story_Lvldata* EpisodeMissionRecord(
    const std::vector<storyModeAlt::Story_Lvldata>& campaign, int episode, int mission) {
    // Holds pointers into the caller's campaign, so the returned record is valid only while that
    // vector stays alive and unchanged.
    std::vector<const storyModeAlt::Story_Lvldata*> own;
    for (const auto& record : campaign)
        if (record.env == episode) own.push_back(&record);
    if (own.empty() || mission < 0) return nullptr;
    // With three records for the environment, mission 7 gives 7 % 3 = 1, the second of them.
    return own[static_cast<std::size_t>(mission) % own.size()];
}

const storyModeAlt::Story_Lvldata* RecordOfThisRun(const MMDataPersistenceHolderScript& holder) {
    if (holder.selectedMode != kStoryMode) return nullptr;
    if (storyModeAlt::StoryMode_handler::ModeFromMainMenu == StoryModeType::NonStory)
        return EpisodeMissionRecord(holder.Levels, holder.selectedEpisode, holder.selectedMission);
    const int mission = holder.selectedMission;
    return mission >= 0 && mission < static_cast<int>(holder.Levels.size())
               ? &holder.Levels[static_cast<std::size_t>(mission)]
               : nullptr;
}
