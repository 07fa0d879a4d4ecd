#pragma once
// Marks a bot of the player's side in a team match and carries its name label; when its body is
// cleared away the match manager brings it back. Its kills are never the player's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
}

class PlayerCompanionHandlerScript : public engine::Component {
public:
    int companionID = 0;  ///< the teammate's member id in team A
    engine::Ref<engine::Image> companionFlag;
    engine::Ref<engine::Text> companionName;  ///< the name drawn over the teammate's head

    /// Show `name` on the label.
    void ToSetCompanionName(const std::string& name);

    void OnDestroy() override;
};
