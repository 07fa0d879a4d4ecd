#pragma once
// Marks an enemy bot of a team match; when its body is cleared away the match manager brings it
// back.
#include "engine/core/Component.h"

class TDM_EnemyController : public engine::Component {
public:
    int companionID = 0;  ///< the enemy's member id in team B

    void OnDestroy() override;
};
