#pragma once
// The kill-points pop-up of the player's kills: "50+" for a kill, growing by 50 for each further
// kill while it shows (1.5 s after the last). Display only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class TDMKillCalcScipt : public engine::Component {
public:
    int defaultAmount = 50;  ///< points of the first kill
    engine::Ref<engine::Text> damagePointTM;

    void OnEnable() override;
    void OnDisable() override;
    /// A further kill while the pop-up shows.
    void InCreaseDamagepoint();
    void AutoDisableText();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("InCreaseDamagepoint", &TDMKillCalcScipt::InCreaseDamagepoint),
                  engine::Msg("AutoDisableText", &TDMKillCalcScipt::AutoDisableText))

private:
    void Show();
    int gainPoints = 0;
};
