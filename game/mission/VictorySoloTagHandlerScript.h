#pragma once
// The victory tag over the frozen game: when it shows it stops time, hides the HUD groups and says
// the mission line; in a story mission its animation opens the mission complete screen when it
// ends, in a team match the result panel opens at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class VictorySoloTagHandlerScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> missionCompleteScreen, tdmScreen, resultPanel;
    std::vector<engine::Ref<engine::CanvasGroup>> canvases;  ///< hidden while the tag shows
    bool isMissionFailed = false;                            ///< this tag announces a failure

    void OnEnable() override;
    /// The team match screen outside story mode, else the mission complete screen.
    void TriggerMCScreen();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("TriggerMCScreen", &VictorySoloTagHandlerScript::TriggerMCScreen))
};
