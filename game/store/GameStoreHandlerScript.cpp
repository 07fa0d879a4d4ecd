/*
 * Refreshes the coin labels on opening and swaps between two back buttons while the main menu's
 * object is active in the hierarchy. When it is not, the buttons are left as they are.
 */
#include "game/store/GameStoreHandlerScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuHandler.h"
#include "game/persistence/PrefKeys.h"

bool GameStoreHandlerScript::OverFirstScreen() {
    const MainMenuHandler* menu = MainMenuHandler::instance;
    return menu && menu->gameObject().activeInHierarchy();
}

void GameStoreHandlerScript::ShowBack(int which) {
    // Both buttons are hidden first so that at most one stays visible. The index must be 0 or 1,
    // since it is used unchecked.
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* back = btnBack[static_cast<std::size_t>(i)].get()) back->SetActive(false);
    if (engine::GameObject* back = btnBack[static_cast<std::size_t>(which)].get()) back->SetActive(true);
}

void GameStoreHandlerScript::OnEnable() {
    const std::string balance = std::to_string(engine::PlayerPrefs::GetInt(keys::haveCoins, 0));
    for (const auto& label : coins)
        if (label) label->text = balance;
    if (OverFirstScreen()) ShowBack(1);
}

void GameStoreHandlerScript::OnDisable() {
    if (OverFirstScreen()) ShowBack(0);
}
