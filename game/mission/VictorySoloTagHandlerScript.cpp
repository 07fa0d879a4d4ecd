/*
 * Freezes the game and marks it paused, blanks the listed canvas groups and plays the failure or
 * completion line. The game mode then decides what opens: outside story mode the result panel
 * appears during enabling, while in story mode nothing opens until TriggerMCScreen arrives. Both
 * steps ask the same mode test, so they agree on the branch.
 */
#include "game/mission/VictorySoloTagHandlerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

// A missing holder counts as story mode; modes 1 and 2 both take the other branch.
bool InStoryMode() {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    return !holder || holder->selectedMode == 0;
}

void Activate(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) o->SetActive(true);
}

}  // namespace

void VictorySoloTagHandlerScript::OnEnable() {
    engine::Time::SetTimeScale(0);
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->isGamePause = true;
    for (const auto& group : canvases) {
        if (!group) continue;
        group->alpha = 0;
        group->interactable = false;
    }
    if (SoundManagerScript* sounds = SoundManagerScript::Instance) {
        if (isMissionFailed)
            sounds->TriggerAtMissionFailedVO();
        else
            sounds->TriggerAtMissionComplteVO();
    }
    if (!InStoryMode()) Activate(resultPanel);
}

void VictorySoloTagHandlerScript::TriggerMCScreen() {
    Activate(InStoryMode() ? missionCompleteScreen : tdmScreen);
}
