#pragma once
// Which generated texture paints a piece of level geometry, and at what size: the authored texture
// when a level names one, else one chosen from the surface tag, the style and the shape (a small
// wooden box is a crate, a thin metal slab a painted steel plate), so every level is textured
// without being authored again.
#include <string>

#include "engine/level/LevelData.h"

namespace engine {

struct SurfaceChoice {
    std::string texture;      ///< layer name in the surface textures; empty = plain colour
    float metresPerTile = 2;  ///< the texture repeats every this many metres
    bool fitFaces = false;    ///< stretch one tile over each face instead (a crate side, a pane)
};

class LevelSurfaces {
public:
    static SurfaceChoice Choose(const StaticShape& shape);
    /// The texture this level shape gets when none is authored.
    static std::string DefaultTexture(const StaticShape& shape);
};

}  // namespace engine
