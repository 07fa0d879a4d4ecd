#pragma once
// Sits on the kill-streak banner: once the banner is gone the streak is over, so the next kill
// counts as a first kill again.
#include "engine/core/Component.h"

class DoubleKillTMHandler : public engine::Component {
public:
    void OnDisable() override;
};
