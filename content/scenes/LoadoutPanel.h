#pragma once
// The loadout panel of the main menu: the shown gun turning on a lit stage of its own (its camera
// draws while the panel is open) on the left, and on the right the three category tabs, the
// category's guns (name, price or OWNED, padlock), the shown gun's name, price and six bars, BUY or
// EQUIP, PLAY (on to the mode cards) and the coin balance. Built hidden; the menu opens it.
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

struct LoadoutContext {
    /// What the stage must not be seen through while the panel is open (the menu's painted backdrop).
    std::vector<engine::GameObject*> hideWhileOpen{};
    std::function<void()> onClosed{};
};

struct LoadoutPanel {
    engine::GameObject& root;
    engine::Text& coins;  ///< the balance, for the menu's coin labels
};

LoadoutPanel BuildLoadoutPanel(engine::RectTransform& parent, LoadoutContext context);

}  // namespace content
