#pragma once
// A countdown panel: whole seconds down on screen in real time; from 5 on the game runs almost
// frozen, and at 0 the panel hides and the game runs on at full speed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class TDMPlayerSpawnHandler : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;
    int defaultCountDownAmount = 5;  ///< the starting count
    int countDown = 6;               ///< the count shown now

    void OnEnable() override;

private:
    engine::Routine CountDown();
};
