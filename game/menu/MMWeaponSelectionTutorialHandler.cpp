/*
 * On enable, sets the two buttons when the stored flag is 0 and a marker exists at step 0;
 * otherwise they keep whatever state they had.
 */
#include "game/menu/MMWeaponSelectionTutorialHandler.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/menu/MMTutorial.h"
#include "game/persistence/PrefKeys.h"

void MMWeaponSelectionTutorialHandler::OnEnable() {
    if (engine::PlayerPrefs::GetInt(keys::MMTutorial) != 0) return;
    if (!MMTutorial::Instance || MMTutorial::Instance->sceneID != 0) return;
    if (btnNext) btnNext->SetActive(true);
    if (btnBack) btnBack->SetActive(false);
}

void MMWeaponSelectionTutorialHandler::ChangeSceneIDFOrTutorial() {
    if (MMTutorial::Instance) MMTutorial::Instance->ToSetSceneID(1);
}
