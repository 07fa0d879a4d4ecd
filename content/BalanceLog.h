#pragma once
// The simulated player's economy as it plays: every half minute of play one log line
// "balance: t=… coins=… spent=… weapons=… cleared=…" (seconds of the run, the balance, coins spent
// on weapons, catalogue weapons owned, missions won), which tools/store/balance_report.py plots.
#include "engine/core/Component.h"

class BalanceLog : public engine::Component {
public:
    float every = 30;  ///< seconds of the run between two lines

    void Update() override;

private:
    float runSeconds_ = 0;
    float nextLine_ = 0;
};
