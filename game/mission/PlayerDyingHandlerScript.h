#pragma once
// The player's death in a solo mission: on the body left behind, it fades out the touch controls
// and, 3 s later, opens the mission failed screen. A team match respawns the player instead.
#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

class GP_UIManagerScript;

class PlayerDyingHandlerScript : public engine::Component {
public:
    void Awake() override;
    /// Open the mission failed screen (story and level-based solo modes only).
    void TriggerMissionFailedScreen();
    /// Hide the rest of the gameplay HUD.
    void HideOtherUI();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("TriggerMissionFailedScreen",
                              &PlayerDyingHandlerScript::TriggerMissionFailedScreen),
                  engine::Msg("HideOtherUI", &PlayerDyingHandlerScript::HideOtherUI))

private:
    engine::Ref<GP_UIManagerScript> UIM;
};
