#pragma once
// Opens one main-menu panel as soon as the menu's navigation is up, as a tap on its entry would (and
// then, when named, presses one of the panel's buttons), and goes away: the way to look at a panel
// from the command line (without the interstitial a tap on its entry may bring).
#include <string>

#include "engine/core/Component.h"
#include "game/menu/Screens.h"

namespace content {

class MenuPanelOpener : public engine::Component {
public:
    Screens screen = Screens::MainMenu;
    std::string press;  ///< a button of the panel to press once it is open; none when empty

    void Update() override;
};

}  // namespace content
