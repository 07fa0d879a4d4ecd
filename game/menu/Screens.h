#pragma once
// The main-menu panels other screens ask the menu controller for. The values are fixed; several
// names do not describe what their panel shows: the panel each opens is the controller's mapping.
enum class Screens {
    WeaponSelection = 0,
    ModeSelection = 1,
    ModeSelectionTDM = 2,
    LevelSelection = 3,
    iapShopAll = 4,   ///< the story missions
    iapShopGold = 5,  ///< the panel the play button opens
    iapShopCash = 6,
    XP_screen = 7,
    ExitScreen = 8,
    SettingScreen = 9,
    MainMenu = 10,
    Loadout = 11,  ///< the weapon categories' loadout
};
