/*
 * Translates surface tags to object tag names and back through one table indexed by the enum's
 * value, and looks markers up by name.
 */
#include "engine/level/LevelData.h"

#include <array>

namespace engine {

namespace {

// In the order of SurfaceTag.
constexpr std::array<std::string_view, 7> kSurfaceNames{"concrete", "metal",   "wood",    "glass",
                                                        "water",    "nodecal", "Untagged"};

}  // namespace

// The index is unchecked, so a new enumerator needs its name at the same place: Glass is 3, giving
// "glass".
std::string_view SurfaceTagName(SurfaceTag tag) {
    return kSurfaceNames[static_cast<std::size_t>(tag)];
}

// Matching is case-sensitive: "Untagged" is found, "untagged" is not.
std::optional<SurfaceTag> SurfaceTagFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSurfaceNames.size(); ++i) {
        if (kSurfaceNames[i] == name) return static_cast<SurfaceTag>(i);
    }
    return std::nullopt;
}

// The first match wins among duplicates; the pointer is into `markers` and lasts only while that
// vector is unchanged.
const Marker* LevelData::FindMarker(std::string_view markerName) const {
    for (const Marker& marker : markers) {
        if (marker.name == markerName) return &marker;
    }
    return nullptr;
}

}  // namespace engine
