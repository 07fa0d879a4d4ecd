#pragma once
// The generated landscape pictures behind the loading screen and the menus: a dusk skyline, desert
// ridges at noon and a harbour at night, in the game's low-poly look.
#include <future>
#include <string_view>
#include <vector>

#include "engine/ui/Pixmap.h"
#include "engine/ui/Sprite.h"

namespace content {

inline constexpr int kBackdrops = 3;

/// Every backdrop by index, painted on the calling thread (any thread).
std::vector<engine::Pixmap> PaintBackdrops();
/// Backdrop takes its pictures from `pictures` (painted ahead on a worker) instead of painting them.
void UseBackdropsPaintedAhead(std::future<std::vector<engine::Pixmap>> pictures);
/// Backdrop `index`, painted once and shared by every screen that shows it.
engine::Sprite Backdrop(int index);

}  // namespace content
