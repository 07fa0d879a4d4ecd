#pragma once
// The team-deathmatch arena choice with an entry fee: an arena the player cannot pay for shows the
// not-enough-coins popup and leaves the choice as it was; paying takes the fee from the coins and
// counts the coin label down.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class EnvSelectionScript : public engine::Component {
public:
    std::vector<int> envAmount;  ///< entry fee per arena
    std::vector<engine::Ref<engine::GameObject>> btnBorder;
    engine::Ref<engine::GameObject> notEnoughCoins;
    int playAmount = 0;
    engine::Ref<engine::Text> coinText;

    /// Choose arena e; false (and the popup) when the coins do not cover its fee.
    bool OnEnvClick(int e);
    void AmountTDMReduct();
};
