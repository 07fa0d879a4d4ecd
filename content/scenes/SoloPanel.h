#pragma once
// The level-based solo play of the main menu: a card for each place that has a scene (its picture,
// name, levels cleared, locked until every level of the place before it is won), and over it the
// chosen place's levels as a paged grid of numbered buttons (cleared, next to play or locked);
// pressing an open level starts it through the loading screen.
#include "content/scenes/MenuPanelSlots.h"

namespace content {

struct SoloPanels {
    engine::GameObject* environments = nullptr;  ///< the panel of place cards (hidden)
    engine::GameObject* levels = nullptr;        ///< the level grid laid over it (hidden)
};

SoloPanels AddSoloPanel(engine::RectTransform& parent, const MenuBack& back);

}  // namespace content
