#pragma once
// Animation events of the menu's backdrop: a blast that shows for a moment.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MainMenuAnimatorEvents : public engine::Component {
public:
    engine::Ref<engine::GameObject> explosion;

    /// Show the blast; it goes off 2.5 s later.
    void enable_explosion();
    void off_explosion();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("enable_explosion", &MainMenuAnimatorEvents::enable_explosion),
                  engine::Msg("off_explosion", &MainMenuAnimatorEvents::off_explosion))
};
