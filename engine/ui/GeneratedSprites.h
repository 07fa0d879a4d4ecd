#pragma once
// Pictures made in code for the UI: rounded panels (white, tinted by the Image colour), icons,
// country flags and player avatars.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Pixmap.h"

namespace engine {

enum class Icon { Coin, Crosshair, Grenade, HealthKit, Lock, Medal, Pistol, Rifle, Shotgun, Sniper, Knife, Count };

/// Stripes (top to bottom, or left to right when vertical) and one simple emblem.
struct FlagDesign {
    enum class Emblem { None, Circle, Star, Cross, Crescent };
    std::vector<glm::vec4> stripes;
    bool vertical = false;
    Emblem emblem = Emblem::None;
    glm::vec4 emblemColor{1};
};

namespace generated_sprites {

/// A white rounded box of side 4 × radius; its 9-slice border is `radius` on every side.
Pixmap RoundedPanel(int radius);
/// The outline of the same box, `thickness` pixels wide.
Pixmap RoundedOutline(int radius, int thickness);
/// A white disc with a soft edge (joystick knobs, round buttons, dots).
Pixmap Disc(int size);
/// A white ring (joystick base, crosshair circle).
Pixmap Ring(int size, int thickness);
/// A coloured icon on a transparent square.
Pixmap IconPicture(Icon icon, int size);
/// A flag of 3:2 proportions with rounded corners.
Pixmap Flag(const FlagDesign& design, int width);
/// The design of a country's flag by its English name; null for countries without one here.
const FlagDesign* FindFlag(std::string_view country);
/// A head-and-shoulders avatar whose colours come from `seed`.
Pixmap Avatar(std::uint32_t seed, int size);

}  // namespace generated_sprites
}  // namespace engine
