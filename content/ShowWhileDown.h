#pragma once
// Opens a panel each time the player falls in a team match (the player object goes inactive until
// the respawn): the respawn countdown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ShowWhileDown : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> panel;

    void Update() override;

private:
    bool wasDown_ = false;
};
