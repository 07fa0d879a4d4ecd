#pragma once
// The double pistol in the store's weapon holder: a moment after it is shown its second pistol
// fires too, with its own muzzle flash.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class StoreDoublePistolHandlerScript : public engine::Component {
public:
    std::string secondPistolFire = "Fire";  ///< the clip of the second pistol's shot
    engine::Ref<engine::GameObject> VFXPistol;
    float delay = 0.6f;

    void OnEnable() override;
    void OnDisable() override;
    /// The second pistol's shot; nothing once the display has been put away meanwhile.
    void FireSecondPistol();
    void HideFlash();

    VASK_MESSAGES(engine::Component,
                  engine::Msg("FireSecondPistol", &StoreDoublePistolHandlerScript::FireSecondPistol),
                  engine::Msg("HideFlash", &StoreDoublePistolHandlerScript::HideFlash))
};
