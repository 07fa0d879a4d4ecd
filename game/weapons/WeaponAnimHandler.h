#pragma once
// A part of a weapon that its animations hide and show (a magazine swapped in a reload, a round
// loaded into a launcher): events of the clips call the two switches, and a hidden part waits at
// `DisabledPos` so it never hangs in the air where it was.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class WeaponAnimHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> DisabledPos;  ///< where the part waits while hidden

    /// Animation event: hide the part.
    void DisabledWeapon();
    /// Animation event: show the part.
    void EnabledWeapon();

    void OnDisable() override;

    VASK_MESSAGES(engine::Component, engine::Msg("DisabledWeapon", &WeaponAnimHandler::DisabledWeapon),
                  engine::Msg("EnabledWeapon", &WeaponAnimHandler::EnabledWeapon))
};
