#include "game/mission/BlastCutscene.h"

#include "engine/core/GameObject.h"
#include "game/cutscenes/CutsceneManager.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/StoryMode_handler.h"

void PlayBlastCutscene() {
    if (CutsceneManager* cutscenes = CutsceneManager::Instance;
        cutscenes && cutscenes->isActiveAndEnabled()) {
        cutscenes->BlastCutsceneplay();
        return;
    }
    if (auto* story = storyModeAlt::StoryMode_handler::Instance; story && story->BombBlast)
        story->BombBlast->SetActive(true);
    if (GP_UIManagerScript::instance)
        GP_UIManagerScript::instance->TriggerScreen(GP_UIManagerScript::kMissionFailedScreen, 0);
}
