#pragma once
// The grenade control of the mission HUD: the grenades carried (a working copy of the stored count),
// its counter and its cooldown fill. Each throw spends one from the store; after a throw the
// control cools down for 10 s, and with none left it stays blocked for the rest of the mission.
// The last one to wake is the published instance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mission/ConsumableControl.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class GrenadeThrowHandlerScript : public engine::Component {
public:
    static GrenadeThrowHandlerScript* Instance;

    int grenadeCounter = 5;                               ///< grenades carried; the stored count from wake-up
    engine::Ref<engine::Button> btnGrenade;               ///< the HUD button
    engine::Ref<engine::Image> filler;                    ///< cooldown fill 0..1
    engine::Ref<engine::Text> grenadeCounterTM;           ///< the counter
    engine::Ref<engine::GameObject> grenadeBlocker;       ///< shown while the control is blocked
    engine::Ref<engine::GameObject> grenadePickupEffect;  ///< flashes when a pickup brings grenades

    /// A grenade was thrown: spend it, block the control and cool down while any are left.
    void OnGrenadeClick();
    /// Re-read the stored count after a pickup and show the pickup effect.
    void RefreshGrenadeStatus();
    /// Grenades left and the control not blocked.
    bool CanThrow() const;
    /// Whether the gun may throw now: always in a scene without the control.
    static bool AllowsThrow();
    /// Grenades thrown in this mission.
    int grenadesUsed() const { return used_; }

    void Awake() override;
    void OnDestroy() override;

private:
    ConsumableControl Control() const { return control_; }
    ConsumableControl control_;  ///< made from the fields when it wakes
    engine::Coroutine cooldown_;
    int used_ = 0;
};
