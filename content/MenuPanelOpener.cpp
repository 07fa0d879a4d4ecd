#include "content/MenuPanelOpener.h"

#include "engine/core/GameObject.h"
#include "game/menu/MainMenuController.h"

namespace content {

void MenuPanelOpener::Update() {
    MainMenuController* menu = MainMenuController::instance;
    if (!menu || menu->OpenPanels.empty()) return;  // not up yet
    menu->GetScreen(screen, false);                 // a look at the panel: no advertisement comes over it
    engine::Destroy(&gameObject());
}

}  // namespace content
