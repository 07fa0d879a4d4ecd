#include "game/player/AutoplayObjective.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/ObjectiveBeacon.h"
#include "game/mission/PlayerPickUpItemScript.h"
#include "game/mission/mode_CaptureFlag.h"

namespace {

/// The hold-to-plant control that shows, if any.
engine::GameObject* ShownHoldControl() {
    for (const PlayerPickUpItemScript* item : PlayerPickUpItemScript::All()) {
        if (!item->gameObject().activeInHierarchy() || item->isComplete()) continue;
        engine::GameObject* button = item->btnPressButton.get();
        if (button && button->activeInHierarchy()) return button;
    }
    return nullptr;
}

}  // namespace

std::optional<AutoplayObjective::Goal> AutoplayObjective::Current(const glm::vec3& player) const {
    const ObjectiveBeacon* beacon = ObjectiveBeacon::Current();
    if (!beacon) return std::nullopt;
    Goal goal;
    goal.at = beacon->transform().position();
    goal.hold = beacon->hold;
    // A zone knows whether the player stands in it; elsewhere the marker's reach tells.
    goal.inside = beacon->zone ? beacon->zone->playerInside() : beacon->Inside(player);
    if (ShownHoldControl()) goal.inside = true;
    return goal;
}

void AutoplayObjective::WorkControls() {
    engine::GameObject* control = ShownHoldControl();
    if (control == held_.get()) return;
    Release();
    if (!control) return;
    const auto* rect = control->GetComponent<engine::RectTransform>();
    // A control that has just come up is laid out at the end of the frame: touch it once it is.
    if (!rect || rect->screenRect().size().x <= 0) return;
    engine::Input::Current().pointerTracker().Down(kFingerId, rect->screenRect().center());
    held_ = control;
}

void AutoplayObjective::Release() {
    if (!held_) return;
    engine::Input::Current().pointerTracker().Up(kFingerId, {0, 0});
    held_.reset();
}
