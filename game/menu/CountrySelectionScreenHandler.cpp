/*
 * Checks the flag id against the sprites, stores it, updates the menu's picture, then hides this
 * object and calls goHome.
 */
#include "game/menu/CountrySelectionScreenHandler.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/persistence/PrefKeys.h"

void CountrySelectionScreenHandler::OnFlagClick(int flagID) {
    if (flagID < 0 || flagID >= static_cast<int>(flagsSprites.size())) return;
    engine::PlayerPrefs::SetInt(keys::SelectedFlagID, flagID);
    if (engine::Image* flag = menuFlag.get()) flag->sprite = flagsSprites[static_cast<std::size_t>(flagID)];
    gameObject().SetActive(false);
    if (goHome) goHome();
    // A value that is already non-zero stays as it is.
    if (engine::PlayerPrefs::GetInt(keys::MMT) == 0) engine::PlayerPrefs::SetInt(keys::MMT, 1);
}
