#pragma once
// The arena choice of the main menu: an arena button records its arena and opens the matchmaking
// panel; back from a finished match it picks the next arena (0, 1, 2, 0, ...) and goes straight on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MMDataPersistenceHolderScript;

class TDMBattleGroundSelectionScript : public engine::Component {
public:
    static constexpr int kArenaCount = 3;

    engine::Ref<engine::GameObject> TDM_Loader;  ///< the matchmaking panel

    void Awake() override;
    /// An arena card: play arena `envID`.
    void OnBtnEnvironmentClick(int envID);

private:
    engine::Ref<MMDataPersistenceHolderScript> mdph;
};
