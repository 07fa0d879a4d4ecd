/*
 * Waking on the body caches the UI manager, sets the alpha of its control groups to zero at once
 * and queues the failed screen. Both message handlers work through that cached reference and do
 * nothing when it is empty.
 */
#include "game/mission/PlayerDyingHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

constexpr float kFailedScreenDelay = 3;  ///< seconds of scaled time
constexpr int kStoryMode = 0, kLevelMode = 2;

}  // namespace

void PlayerDyingHandlerScript::Awake() {
    UIM = GP_UIManagerScript::instance;
    if (GP_UIManagerScript* ui = UIM.get())
        for (const auto& object : ui->controllerUI)
            if (auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr)
                group->alpha = 0;
    // The call goes by name, so the string must match the one registered in VASK_MESSAGES.
    Invoke("TriggerMissionFailedScreen", kFailedScreenDelay);
}

void PlayerDyingHandlerScript::TriggerMissionFailedScreen() {
    engine::Log::Info("Level Failed");
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    // Without a data holder the run counts as story mode, so the failed screen still opens.
    const int mode = holder ? holder->selectedMode : kStoryMode;
    if ((mode == kStoryMode || mode == kLevelMode) && UIM)
        UIM->TriggerScreenWithoutDelay(GP_UIManagerScript::kMissionFailedScreen);
}

void PlayerDyingHandlerScript::HideOtherUI() {
    if (UIM) UIM->ToSetOtherUI(false);
}
