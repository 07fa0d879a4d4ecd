#pragma once
// Opens one main-menu panel as soon as the menu's navigation is up, and goes away: the way to look
// at a panel from the command line (without the interstitial a tap on its entry may bring).
#include "engine/core/Component.h"
#include "game/menu/Screens.h"

namespace content {

class MenuPanelOpener : public engine::Component {
public:
    Screens screen = Screens::MainMenu;

    void Update() override;
};

}  // namespace content
