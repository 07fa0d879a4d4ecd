#pragma once
// The pictures the profile, the rank screen and the menu header share: the 20 country flags by
// flag id (with their countries' names) and the five avatars by icon id.
#include <array>
#include <vector>

#include "engine/ui/Sprite.h"

namespace content {

inline constexpr std::array<const char*, 20> kCountries{
    "France",  "Italy",     "Ireland",  "Belgium", "Germany", "Russia",     "Netherlands",
    "Austria", "Indonesia", "Poland",   "Ukraine", "Japan",   "Bangladesh", "Switzerland",
    "Vietnam", "Turkey",    "Pakistan", "India",   "Brazil",  "China"};
inline constexpr int kAvatars = 5;

/// The flag pictures by flag id.
std::vector<engine::Sprite> FlagSprites();
/// The avatar pictures by icon id.
std::vector<engine::Sprite> AvatarSprites();

}  // namespace content
