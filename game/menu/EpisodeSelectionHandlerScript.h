#pragma once
// The panel of episode buttons: opens the episodes whose predecessor has more than six missions
// cleared, locks the rest, highlights the chosen one and goes on to the mission panel.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class EpisodeSelectionHandlerScript : public engine::Component {
public:
    static constexpr int kEpisodes = 5;
    /// Missions of an episode to clear, beyond this many, to open the next one.
    static constexpr int kClearedToUnlockNext = 6;

    std::array<engine::Ref<engine::Button>, kEpisodes> btnEpisode;
    std::array<engine::Ref<engine::GameObject>, kEpisodes> locks;
    std::array<engine::Ref<engine::GameObject>, kEpisodes> highlighters;
    engine::Ref<engine::GameObject> missionSelection;  ///< opened after a choice

    void OnEnable() override;
    /// Choose the episode, move the highlight and open the mission panel.
    void OnEpisodeClick(int episodeID);

private:
    void Highlight(int episode);
};
