/*
 * Turns a back action into one step back: a visible loading overlay swallows it, then the last
 * open overlay closes, and only when none is open does the main menu controller act.
 */
#include "game/menu/MenuBackInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BackAction.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuController.h"

void MenuBackInput::Awake() {
    gameObject().AddComponent<engine::BackAction>().onBack = [this] { Back(); };
}

void MenuBackInput::Back() {
    // The loading overlay is on its way into a scene: nothing to go back to.
    if (const LoadingScreen* loading = LoadingScreen::instance;
        loading && loading->Loading_BG && loading->Loading_BG->activeInHierarchy())
        return;
    // activeInHierarchy passes over an overlay hidden along with its parent, so the key press is
    // not spent on something invisible.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        if (engine::GameObject* overlay = it->get(); overlay && overlay->activeInHierarchy()) {
            overlay->SetActive(false);
            return;
        }
    MainMenuController* menu = MainMenuController::instance;
    if (!menu) return;
    if (menu->OpenPanels.size() <= 1)
        menu->GetScreen(Screens::ExitScreen);
    else
        menu->method_backBTN();
}
