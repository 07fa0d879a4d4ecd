#include "content/scenes/MenuArt.h"

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"

namespace content {

std::vector<engine::Sprite> FlagSprites() {
    std::vector<engine::Sprite> flags;
    for (const char* country : kCountries)
        flags.push_back(engine::UISystem::Current().sprites().Flag(country));
    return flags;
}

std::vector<engine::Sprite> AvatarSprites() {
    // Seeds picked for five faces apart in skin, hair and shirt.
    constexpr std::uint32_t kSeeds[kAvatars] = {3, 11, 24, 42, 57};
    std::vector<engine::Sprite> avatars;
    for (std::uint32_t seed : kSeeds) avatars.push_back(engine::UISystem::Current().sprites().Avatar(seed));
    return avatars;
}

}  // namespace content
