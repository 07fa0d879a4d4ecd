#pragma once
// The coin burst of the mission complete screen: its child coins spring out around it, then fly one
// by one to the coin counter, each refreshing the screen's coin label as it lands. Runs in real
// time, so it plays while the game is frozen.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

class CoinAnim : public engine::Component {
public:
    engine::Ref<engine::RectTransform> upperCoinPos;  ///< the coin counter the coins fly to

    void OnEnable() override;

private:
    engine::Routine FlyToCounter();
    /// Where the counter is, in the coins' own anchored units.
    glm::vec2 CounterOffset() const;
};
