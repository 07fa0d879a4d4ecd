#pragma once
// A banner that shows for a moment: its object switches itself off `seconds` of real time after it
// was switched on (real time, so it also goes while the game is frozen).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class HideAfterSeconds : public engine::Component {
public:
    float seconds = 1.5f;

    void OnEnable() override;

private:
    engine::Routine HideLater();
};
