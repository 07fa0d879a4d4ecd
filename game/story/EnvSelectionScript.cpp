/*
 * Checks the coins against an arena's entry fee, records the choice and later charges that fee.
 * OnEnvClick must succeed before AmountTDMReduct, because it stores the fee to be paid in
 * playAmount, which starts at 0.
 */
#include "game/story/EnvSelectionScript.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/StoreLedger.h"

bool EnvSelectionScript::OnEnvClick(int e) {
    if (e < 0 || e >= static_cast<int>(envAmount.size())) return false;
    const int fee = envAmount[static_cast<std::size_t>(e)];
    // Tested before anything is written, so a refused arena changes no selection. Coins equal to
    // the fee are enough.
    if (engine::PlayerPrefs::GetInt(keys::haveCoins) < fee) {
        if (engine::GameObject* popup = notEnoughCoins.get()) popup->SetActive(true);
        return false;
    }
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedEpisode = e;
    for (std::size_t i = 0; i < btnBorder.size(); ++i)
        if (engine::GameObject* border = btnBorder[i].get()) border->SetActive(static_cast<int>(i) == e);
    playAmount = fee;
    return true;
}

void EnvSelectionScript::AmountTDMReduct() {
    // A refused payment also skips the label's countdown.
    if (!StoreLedger::Pay(playAmount)) return;
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->ReductAmountM(playAmount, coinText);
}
