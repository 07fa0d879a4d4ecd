#pragma once
// The health-kit control of the mission HUD: the kits carried (a working copy of the stored count),
// its counter and cooldown fill, and the healing itself. A kit at full health is refused with a
// message and spends nothing; a used kit heals in steps of real time while the player takes no
// damage; the last kit keeps the control blocked after its cooldown. The last one to wake is the
// published instance.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/mission/ConsumableControl.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MMDataPersistenceHolderScript;
class playercontroller;

class HealthKitHandlerScript : public engine::Component {
public:
    static HealthKitHandlerScript* Instance;

    int healthKitCounter = 5;                                 ///< kits carried; the stored count from wake-up
    engine::Ref<engine::Button> btnHealthKit;                 ///< the HUD button
    engine::Ref<engine::Image> filler;                        ///< cooldown fill 0..1
    engine::Ref<engine::Text> healthKitCounterTM;             ///< the counter
    std::vector<engine::Ref<engine::Image>> playerHealthBar;  ///< filled to the health while healing
    engine::Ref<engine::GameObject> healthFullMessage;        ///< "health is full"
    engine::Ref<playercontroller> playerHandler;              ///< whose health is restored
    engine::Ref<engine::GameObject> insulinBlocker;           ///< shown while the control is blocked
    engine::Ref<engine::GameObject> insulinPickUpEffect;      ///< flashes when a pickup brings a kit
    engine::Ref<MMDataPersistenceHolderScript> statsHolder;   ///< the data holder (selected mode)

    /// Use a kit: refused at full health; otherwise spend it, cool down and heal.
    void OnHealthKitClick();
    /// Show the full-health message when health is full.
    void CheckMediKit();
    /// Re-read the stored count and set the control by it; show the pickup effect.
    void RefreshInsulinStatus();
    /// Kits left and the control not blocked.
    bool CanUse() const;
    /// Whether the gun may use a kit now: always in a scene without the control.
    static bool AllowsUse();
    /// A heal is running.
    bool healing() const { return healingNow_; }
    /// Kits used in this mission.
    int kitsUsed() const { return used_; }

    void Awake() override;
    void OnDestroy() override;

private:
    ConsumableControl Control() const { return control_; }
    bool HealthFull() const;
    /// The step and the health at which the heal ends, by selected mode.
    void HealingRule(float& step, float& limit) const;
    static void SetInvincible(bool on);
    void ShowHealthBar() const;
    engine::Routine Healing();

    float amountToAdd = 0;       ///< health added per healing step
    ConsumableControl control_;  ///< made from the fields when it wakes
    engine::Coroutine cooldown_, healing_;
    int used_ = 0;
    bool healingNow_ = false;
};
