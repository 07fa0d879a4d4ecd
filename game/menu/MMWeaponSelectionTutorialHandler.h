#pragma once
// The weapon selection screen's buttons during the first-run tutorial: while the tutorial is at its
// first step only "next" shows, so the player cannot leave the screen backwards.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MMWeaponSelectionTutorialHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> btnNext, btnBack;

    void OnEnable() override;
    /// The tutorial's next button: the marker goes on to step 1.
    void ChangeSceneIDFOrTutorial();
};
