#pragma once
// Respawn protection: while its bar drains (about 5 s from full) the player takes no damage; it
// hides itself when the bar is empty and refills for the next respawn.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class TDMPlayerInvincibleHandlerScript : public engine::Component {
public:
    engine::Ref<engine::Image> invincibleBar;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Drain();
};
