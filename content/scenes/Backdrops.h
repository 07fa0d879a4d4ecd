#pragma once
// The generated landscape pictures behind the loading screen and the menus: a dusk skyline, desert
// ridges at noon and a harbour at night, in the game's low-poly look.
#include <string_view>

#include "engine/ui/Sprite.h"

namespace content {

inline constexpr int kBackdrops = 3;

/// Backdrop `index` painted for `owner` (a name per screen that keeps it): painting it again for the
/// same owner replaces the earlier copy.
engine::Sprite Backdrop(int index, std::string_view owner);

}  // namespace content
