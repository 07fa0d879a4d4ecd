#pragma once
// The mode cards. Card 0 shows the progress of the four story episodes, card 1 that of the typed
// campaign, each as a bar with its percentage.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class progressbarMode;

namespace storyModeAlt {

class MM_ModeSelect : public engine::Component {
public:
    std::vector<engine::Ref<progressbarMode>> Modes;  ///< the cards' bars; null where a card has none
    std::vector<std::function<void()>> OnStoryModeSelection;

    void OnEnable() override;
    void Storymode(int a);

    /// The episodes' sum S (each (p × 100 + 100) ÷ 50); the card shows S ÷ 4 % and fills S ÷ 400.
    static int EpisodeProgressSum();
};

}  // namespace storyModeAlt
