#pragma once
// The two team scores as a pair of labels, wherever it is placed (the result screen shows the
// final score with one).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class MultiplayerResultDesplayer : public engine::Component {
public:
    engine::Ref<engine::Text> teamATM, teamBTM;

    void OnEnable() override;
};
