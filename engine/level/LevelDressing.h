#pragma once
// Detail that makes the level's blocks read as what they are, made from the layout alone: shipping
// containers get corner posts, rails and a pair of end doors with locking bars (their ribs are the
// corrugation of their texture); buildings a
// framed door on the side facing the middle of the map, set between their windows; every glass
// pane a frame and a sill. The pieces are drawn only: they stand proud of their block by a few
// centimetres, so they neither collide nor change the navigation mesh.
#include <vector>

#include "engine/level/LevelData.h"

namespace engine {

class LevelDressing {
public:
    /// The extra pieces for every styled block and glass pane of the level.
    static std::vector<StaticShape> Dress(const LevelData& level);
    static std::vector<StaticShape> Container(const StaticShape& box);
    /// `level` is searched for the glass set in the building's walls, to keep the door clear of it.
    static std::vector<StaticShape> Building(const StaticShape& box, const LevelData& level);
    static std::vector<StaticShape> WindowFrame(const StaticShape& pane);
};

}  // namespace engine
