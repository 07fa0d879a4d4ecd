/*
 * Gathers the episode and mission from the persistence holder and the objective type from the main
 * menu's choice, then logs a numbered event followed by a text tag.
 */
#include "game/services/MissionAnalytics.h"

#include <string>

#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/services/VaskAnalyticsManager.h"

void MissionAnalytics::Report(VaskAnalyticsEvent event, const char* word) {
    VaskAnalyticsManager* analytics = VaskAnalyticsManager::instance;
    if (!analytics) return;
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // Without a holder both numbers become 0, which the events cannot tell from a real selection
    // of 0.
    const int episode = holder ? holder->selectedEpisode : 0;
    const int mission = holder ? holder->selectedMission : 0;
    analytics->LogEvent(event, mission);
    analytics->LogEvent(std::string(StoryModeTypeName(storyModeAlt::StoryMode_handler::ModeFromMainMenu)) +
                        "ENV-" + std::to_string(episode) + "-Level-" + std::to_string(mission) + word);
}
