#pragma once
// The generated landscape pictures behind the loading screen and the menus: a dusk skyline, desert
// ridges at noon and a harbour at night, in the game's low-poly look.
#include <string_view>

#include "engine/ui/Sprite.h"

namespace content {

inline constexpr int kBackdrops = 3;

/// Start painting the backdrops on a worker, so the first screens do not wait for them.
void PaintBackdropsAhead();
/// Backdrop `index`, painted once and shared by every screen that shows it.
engine::Sprite Backdrop(int index);

}  // namespace content
