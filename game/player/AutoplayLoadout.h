#pragma once
// The autoplay's one visit to the loadout in a run, as a player getting to know the menu: on the
// way to a mission it opens LOADOUT from the home screen, looks through each category in turn,
// then picks the gun it plays with (the primary its store visits have equipped, so the loadout
// never downgrades it), equips it and presses PLAY, which goes on to the mode cards.
#include <array>
#include <optional>

#include "game/store/LoadoutGuns.h"

namespace engine {
class Button;
}
class WeaponSelectionController;

class AutoplayLoadout {
public:
    /// The button the loadout visit asks for on this frame's screens, or none.
    engine::Button* Choice();
    /// A press went through: the visit moves on.
    void Pressed(const engine::Button& button);

private:
    engine::Button* PanelChoice(const WeaponSelectionController& loadout);

    bool done_ = false;
    std::optional<LoadoutGuns::Slot> held_;  ///< the gun it came in with
    std::array<bool, LoadoutGuns::kCategories> looked_{};
};
