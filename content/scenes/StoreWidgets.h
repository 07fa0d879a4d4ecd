#pragma once
// The pieces the weapon shops share: a weapon's tile (name, price with its coin, the lock and owned
// markers, the highlight ring), a coin balance pill and a stat bar row.
#include <string>

#include "content/scenes/Widgets.h"
#include "engine/ui/GeneratedSprites.h"
#include "game/weapons/WeaponData.h"

namespace content::store {

/// One weapon's button and the parts of it that the shops switch.
struct WeaponTile {
    engine::Button* button = nullptr;
    engine::Text* name = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* locked = nullptr;  ///< the price with its coin and padlock
    engine::GameObject* marks = nullptr;   ///< the coin and the padlock alone
    engine::GameObject* owned = nullptr;   ///< "OWNED" in place of the price
    engine::GameObject* highlight = nullptr;
};

inline constexpr glm::vec2 kTileSize{214, 142};
inline constexpr float kTileGap = 10;

/// A tile named "Weapon_<id>" at `position` from the top-left of `parent`.
WeaponTile AddWeaponTile(engine::RectTransform& parent, const WeaponData& weapon, glm::vec2 position);
/// Where tile `index` of a grid `columns` wide sits, from the grid's top-left.
glm::vec2 TilePosition(int index, int columns);
/// A rounded pill with the coin and the balance; returns the balance label.
engine::Text& AddCoinPill(engine::RectTransform& parent, glm::vec2 anchor, glm::vec2 position);
/// A track named `name`, `size` big with its top-left `at` from `parent`'s, holding an empty accent
/// fill that grows from the left; neither takes touches. Returns the fill.
engine::Image& AddBarTrack(engine::RectTransform& parent, const std::string& name, glm::vec2 at,
                           glm::vec2 size, int cornerRadius);
/// A caption, a bar filled from the left and its percentage in a row `width` wide whose top-left is
/// `at`; returns the bar's fill and the label.
std::pair<engine::Image*, engine::Text*> AddStatRow(engine::RectTransform& parent, const char* caption,
                                                    glm::vec2 at, float width);
/// A picture that decorates a control: the touch goes to the control under it.
engine::Image& Decoration(engine::RectTransform& parent, const char* name, engine::Icon icon,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                          glm::vec4 color = glm::vec4(1));
/// The weapon's kind as the tiles and the info panel name it ("SMG", "SNIPER").
std::string ClassCaption(const WeaponData& weapon);

}  // namespace content::store
