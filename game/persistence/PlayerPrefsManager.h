#pragma once
// First-run initialiser: fills the store with the first-run values once, each time it is enabled
// checking the "v1.0" marker first.
#include "engine/core/Component.h"

class PlayerPrefsManager : public engine::Component {
public:
    bool isCleared = false;  ///< authored flag; no effect on the logic

    void OnEnable() override;

    /// Write every first-run value; "v1.0" last, all in one transaction.
    static void WriteFirstRunValues();
};
