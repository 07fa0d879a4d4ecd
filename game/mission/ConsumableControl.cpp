#include "game/mission/ConsumableControl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ConsumableControl::ConsumableControl(engine::Ref<engine::Button> button, engine::Ref<engine::Image> filler,
                                     engine::Ref<engine::Text> counter,
                                     engine::Ref<engine::GameObject> blocker)
    : button_(button), filler_(filler), counter_(counter), blocker_(blocker) {}

void ConsumableControl::Show(int count, bool readyWhenAboveZero) {
    if (count <= 0)
        Block();
    else if (readyWhenAboveZero)
        Unblock();
    ShowCount(count);
}

void ConsumableControl::Block() {
    *blocked_ = true;
    if (engine::Button* button = button_.get()) button->SetInteractable(false);
    if (engine::Image* fill = filler_.get()) fill->fillAmount = 0;
    if (engine::GameObject* blocker = blocker_.get()) blocker->SetActive(true);
}

void ConsumableControl::Unblock() {
    *blocked_ = false;
    if (engine::Button* button = button_.get()) button->SetInteractable(true);
    if (engine::Image* fill = filler_.get()) fill->fillAmount = 1;
    if (engine::GameObject* blocker = blocker_.get()) blocker->SetActive(false);
}

void ConsumableControl::ShowCount(int count) {
    if (engine::Text* label = counter_.get()) label->text = std::to_string(count);
}

engine::Routine ConsumableControl::Cooldown(ConsumableControl control, std::function<bool()> stayBlocked) {
    // Counted in steps, not by the fill, so float sums cannot add or lose a step.
    const int steps = static_cast<int>(1 / kCooldownStep + 0.5f);
    const double start = engine::Time::realtimeAsDouble();
    for (int step = 1; step <= steps; ++step) {
        co_await UntilStep(start, step);
        if (engine::Image* fill = control.filler_.get())
            fill->fillAmount = std::min(1.0f, fill->fillAmount + kCooldownStep);
    }
    if (stayBlocked && stayBlocked())
        control.Block();
    else
        control.Unblock();
}
