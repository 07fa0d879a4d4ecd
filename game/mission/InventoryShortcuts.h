#pragma once
// Weapon switching without the inventory panel: keys 1, 2 and 3 take the primary, the secondary and
// the knife; the mouse wheel and a controller's right shoulder button step through the three. A new
// switch waits until the weapon selector has finished the last one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class InGameInventoryHandlerScript;

class InventoryShortcuts : public engine::Component {
public:
    static constexpr float kSwitchSpacing = 0.6f;  ///< seconds of scaled time between two switches

    engine::Ref<InGameInventoryHandlerScript> inventory;

    void Update() override;

private:
    /// The slot asked for this frame, or -1.
    int RequestedSlot();
    int Step(int by) const;

    float nextSwitch_ = 0;
    bool shoulderWasDown_ = false;
};
