/*
 * Picks a texture name and a tiling size for a shape from the shape's own data, with no stored
 * state. Choose takes the authored texture or asks DefaultTexture, which goes by surface tag and,
 * for concrete, metal and wood, also by style, kind or size. It then looks the name up in the tile
 * table, where an authored scale overrides the listed size.
 */
#include "engine/level/LevelSurfaces.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Metres one tile of each texture spans, sized so bricks, planks and ridges come out life-sized;
/// 0 = fitted to each face.
constexpr std::array<std::pair<std::string_view, float>, 17> kTileMetres{{
    {"concrete", 3},
    {"brick", 1.5f},
    {"plaster", 3},
    {"corrugated_metal", 2},
    {"painted_steel", 2},
    {"rusted_steel", 2},
    {"wood_planks", 2},
    {"crate", 0},
    {"asphalt", 4},
    {"gravel", 2},
    {"sand", 4},
    {"snow", 4},
    {"grass", 3},
    {"tiles", 2},
    {"glass", 0},
    {"water", 3},
    {"fabric", 1},
}};

float SmallestSide(const StaticShape& shape) {
    return std::min({shape.size.x, shape.size.y, shape.size.z});
}
float LargestSide(const StaticShape& shape) {
    return std::max({shape.size.x, shape.size.y, shape.size.z});
}

/// Flat, wide and lying at ground level: the yard's paving.
bool IsGround(const StaticShape& shape) {
    // Position is the shape's centre: y -0.5 with height 1 puts the top at 0, which counts as
    // ground. Rotation is ignored.
    const float top = shape.position.y + shape.size.y * 0.5f;
    return shape.kind == ShapeKind::Box && top <= 0.05f && std::min(shape.size.x, shape.size.z) >= 16;
}

std::string ConcreteTexture(const StaticShape& shape) {
    // Style is tested first, so a wide, low building block gets plaster, not asphalt.
    if (shape.style == ShapeStyle::Building) return "plaster";
    return IsGround(shape) ? "asphalt" : "concrete";
}

std::string MetalTexture(const StaticShape& shape) {
    if (shape.style == ShapeStyle::Container) return "corrugated_metal";
    // For a cylinder size.x is the diameter: 0.5 gives a rusted pipe, 0.8 a painted drum.
    if (shape.kind == ShapeKind::Cylinder) return shape.size.x < 0.6f ? "rusted_steel" : "painted_steel";
    if (shape.kind == ShapeKind::Ramp) return "rusted_steel";
    return "painted_steel";
}

}  // namespace

std::string LevelSurfaces::DefaultTexture(const StaticShape& shape) {
    switch (shape.surface) {
        case SurfaceTag::Concrete:
            return ConcreteTexture(shape);
        case SurfaceTag::Metal:
            return MetalTexture(shape);
        case SurfaceTag::Wood:
            // A 1 x 1 x 1 box is a crate; 2 x 0.2 x 1 is too thin and becomes planks, as does
            // anything over 2 m long.
            return LargestSide(shape) <= 2 && SmallestSide(shape) >= 0.4f ? "crate" : "wood_planks";
        case SurfaceTag::Glass:
            return "glass";
        case SurfaceTag::Water:
            return "water";
        case SurfaceTag::NoDecal:
            return "painted_steel";
        case SurfaceTag::Untagged:
            break;
    }
    return {};
}

SurfaceChoice LevelSurfaces::Choose(const StaticShape& shape) {
    SurfaceChoice choice;
    choice.texture = shape.material.texture.empty() ? DefaultTexture(shape) : shape.material.texture;
    const auto known = std::find_if(kTileMetres.begin(), kTileMetres.end(),
                                    [&](const auto& entry) { return entry.first == choice.texture; });
    // A texture missing from the table repeats every 2 m.
    const float metres = known != kTileMetres.end() ? known->second : 2.0f;
    // An authored scale turns fitting off: a crate with scale 0.5 tiles every half metre.
    choice.fitFaces = metres == 0 && shape.material.textureScale == 0;
    // The floor of 1 keeps the table's 0 entries from yielding a zero tile size, which texture
    // coordinates are divided by.
    choice.metresPerTile =
        shape.material.textureScale > 0 ? shape.material.textureScale : std::max(metres, 1.0f);
    return choice;
}

}  // namespace engine
