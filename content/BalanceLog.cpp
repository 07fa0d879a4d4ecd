/*
 * Adds up unscaled frame time and, at each mark, writes one log line from the saved preferences,
 * the store ledger and the weapon catalogue.
 */
#include "content/BalanceLog.h"

#include "content/store/StoreCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/StoreLedger.h"
#include "game/store/WeaponCatalogue.h"

void BalanceLog::Update() {
    runSeconds_ += engine::Time::unscaledDeltaTime();
    if (runSeconds_ < nextLine_) return;
    // Counted from the old mark, not the current time, so a late frame does not shift the marks
    // after it.
    nextLine_ += every;
    engine::Log::InfoF("balance: t=", static_cast<int>(runSeconds_),
                       " coins=", engine::PlayerPrefs::GetInt(keys::haveCoins, 0),
                       " spent=", StoreLedger::SpentThisRun(),
                       " weapons=", WeaponCatalogue::OwnedCount(content::ShippedCatalogue()),
                       " cleared=", engine::PlayerPrefs::GetInt(keys::LevelCount, 0));
}
