#pragma once
// Timed auto-hide of banners and feed rows: `time` seconds of scaled time after its object is
// switched on, it goes — destroyed, switched off, or, for the headshot banner, shrunk to nothing
// and switched off 2 s later. It never restores the scale it took away.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AutoDisabler : public engine::Component {
public:
    float time = 2;               ///< seconds shown, scaled time
    bool isHeadshotAnim = false;  ///< shrink to scale zero, then switch off 2 s later
    bool isDestroy = false;       ///< destroy the object instead of switching it off

    /// Switch its object off.
    void DisablingHeadshotIcon();

    void OnEnable() override;

    VASK_MESSAGES(engine::Component,
                  engine::Msg("DisablingHeadshotIcon", &AutoDisabler::DisablingHeadshotIcon))

private:
    engine::Routine HideLater();
};
