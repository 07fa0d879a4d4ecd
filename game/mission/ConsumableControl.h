#pragma once
// The HUD control of a consumable (grenades, health kits): a button, a cooldown fill, a counter and
// a blocker drawn over the button while it cannot be used. Both consumables share its rules: at 0
// the control is blocked; after a use it is blocked and its fill climbs back to full in real time.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ConsumableControl {
public:
    static constexpr float kCooldownStep = 0.005f;        ///< fill added per step
    static constexpr float kCooldownStepSeconds = 0.05f;  ///< real time per step: 200 steps, 10 s

    ConsumableControl() = default;
    ConsumableControl(engine::Ref<engine::Button> button, engine::Ref<engine::Image> filler,
                      engine::Ref<engine::Text> counter, engine::Ref<engine::GameObject> blocker);

    /// The wake and refresh rule: blocked at 0, ready above it; the counter shows `count`.
    void Show(int count, bool readyWhenAboveZero);
    /// Button off, fill 0, blocker shown.
    void Block();
    /// Button on, fill exactly 1, blocker hidden.
    void Unblock();
    void ShowCount(int count);
    /// The control can be used now: not blocked (copies share this state).
    bool ready() const { return !*blocked_; }

    /// Wait until step `step` is due, counted in real time from `start`: steps kept to absolute times
    /// keep their 0.05 s pace at any frame rate instead of each rounding up to a frame.
    static auto UntilStep(double start, int step) {
        const double due = start + step * static_cast<double>(kCooldownStepSeconds);
        return engine::WaitUntil([due] { return engine::Time::realtimeAsDouble() >= due - 1e-6; });
    }
    /// Fill the control back up in real time, then unblock it unless `stayBlocked` says otherwise.
    static engine::Routine Cooldown(ConsumableControl control, std::function<bool()> stayBlocked);

private:
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> filler_;
    engine::Ref<engine::Text> counter_;
    engine::Ref<engine::GameObject> blocker_;
    std::shared_ptr<bool> blocked_ = std::make_shared<bool>(false);
};
