#include "content/MenuPanelOpener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/MainMenuController.h"

namespace content {

void MenuPanelOpener::Update() {
    MainMenuController* menu = MainMenuController::instance;
    if (!menu || menu->OpenPanels.empty()) return;  // not up yet
    engine::GameObject* panel = menu->GetScreen(screen, false);  // a look at the panel: no advertisement comes over it
    if (engine::Transform* button = panel && !press.empty() ? panel->transform().Find(press) : nullptr)
        if (auto* pressed = button->gameObject().GetComponent<engine::Button>()) pressed->OnSubmit();
    engine::Destroy(&gameObject());
}

}  // namespace content
