#pragma once
// The main menu's way into team deathmatch: the arena choice (a card per arena with its picture and
// entry fee) and the matchmaking panel that draws the teams and starts the arena; back from a match
// it goes straight on to the next arena.
#include "content/scenes/MenuPanelSlots.h"

class TDMBattleGroundSelectionScript;

namespace content {

struct TDMPanels {
    engine::GameObject* root = nullptr;         ///< holds both panels
    engine::GameObject* arenaChoice = nullptr;  ///< the menu's panel for team deathmatch
    engine::GameObject* notEnoughCoins = nullptr;
    TDMBattleGroundSelectionScript* selection = nullptr;  ///< on the arena choice
};

/// Entry fee of each arena, in coins.
inline constexpr int kArenaFees[] = {0, 400, 800};

TDMPanels AddTeamDeathmatchPanels(engine::RectTransform& canvas, const MenuBack& back);

}  // namespace content
