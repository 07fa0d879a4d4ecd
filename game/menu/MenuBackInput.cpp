#include "game/menu/MenuBackInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuController.h"

void MenuBackInput::Update() {
    const bool gamepadBack = engine::Input::Current().gamepad().held(engine::GamepadButton::B);
    const bool pressed = engine::Input::GetKeyDown(engine::Key::Escape) || (gamepadBack && !gamepadBackHeld_);
    gamepadBackHeld_ = gamepadBack;
    if (pressed) Back();
}

void MenuBackInput::Back() {
    // The loading overlay is on its way into a scene: nothing to go back to.
    if (const LoadingScreen* loading = LoadingScreen::instance;
        loading && loading->Loading_BG && loading->Loading_BG->activeInHierarchy())
        return;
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
