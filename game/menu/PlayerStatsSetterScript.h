#pragma once
// One row of a leaderboard: rank, name, flag and count, with a medal and a highlight for the top three.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PlayerStatsSetterScript : public engine::Component {
public:
    engine::Ref<engine::Text> playerIDText, playerNameText, playerKillText;
    engine::Ref<engine::Image> playerFlagImage;
    std::array<engine::Ref<engine::GameObject>, 3> icons;   ///< medals for ranks 1 to 3
    std::array<engine::Ref<engine::GameObject>, 3> flairs;  ///< highlights for ranks 1 to 3

    void SetPlayerData(int playerID, const std::string& playerName, const engine::Sprite& playerFlagSprite,
                       int playerKills);
};
