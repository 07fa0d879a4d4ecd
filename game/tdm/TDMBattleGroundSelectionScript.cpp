/*
 * Keeps the chosen arena in the data holder and opens the matchmaking panel. A card click and the
 * automatic step to the next match both end in OnBtnEnvironmentClick.
 */
#include "game/tdm/TDMBattleGroundSelectionScript.h"

#include "game/persistence/MMDataPersistenceHolderScript.h"

void TDMBattleGroundSelectionScript::Awake() {
    mdph = MMDataPersistenceHolderScript::Instance;
    MMDataPersistenceHolderScript* holder = mdph.get();
    if (!holder || !holder->isTDMNextMatch) return;
    // Past the last index it wraps: 1 becomes 2, and 2 becomes 0.
    holder->selectedEpisode = holder->selectedEpisode + 1 > kArenaCount - 1 ? 0 : holder->selectedEpisode + 1;
    // Cleared at once, so that a later visit to the menu does not start another match by itself.
    holder->isTDMNextMatch = false;
    OnBtnEnvironmentClick(holder->selectedEpisode);
}

void TDMBattleGroundSelectionScript::OnBtnEnvironmentClick(int envID) {
    if (MMDataPersistenceHolderScript* holder = mdph.get()) holder->selectedEpisode = envID;
    if (engine::GameObject* loader = TDM_Loader.get()) loader->SetActive(true);
}
