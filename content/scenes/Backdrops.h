#pragma once
// The generated landscape pictures behind the loading screen and the menus: a dusk skyline, desert
// ridges at noon and a harbour at night, in the game's low-poly look.
#include <future>
#include <map>
#include <string_view>

#include "engine/ui/Pixmap.h"
#include "engine/ui/Sprite.h"

namespace content {

inline constexpr int kBackdrops = 3;

/// Pictures by backdrop index.
using BackdropPictures = std::map<int, engine::Pixmap>;
/// Every backdrop, painted on the calling thread (any thread).
BackdropPictures PaintBackdrops();
/// Backdrop takes its pictures from `pictures` (painted ahead on a worker) instead of painting them.
void UseBackdropsPaintedAhead(std::future<BackdropPictures> pictures);
/// Backdrop `index`, painted once and shared by every screen that shows it.
engine::Sprite Backdrop(int index);

}  // namespace content
